#pragma once
// The host's main window and its frame windows. Events (DispatchEvent, late-bound "FireEvent")
// reach the subscribers in order and the log; ShowBusy nests; NewWindow gives frame windows, each
// with its own value store, which load a dialog definition ("dialog.axs") and show it: the control
// named in the store is created by ProgID, initialised late-bound and shown with the definition's
// buttons through the user driver, and the answers of the clicked buttons go back into the store.

#include "hostframe/DialogDefinition.h"
#include "hostframe/HostFrame.h"
#include "hostframe/WindowProperties.h"

#include "interfaces/MainWindow.h"

#include "com/Object.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace outside {

class HostWindow final : public com::Object<HostWindow, ox::MainWindow> {
public:
    // A host's main window over its settings file and its folder of host files.
    static com::Ptr<HostWindow> OpenMain(const std::filesystem::path& settingsFile, std::filesystem::path hostFolder);

    explicit HostWindow(std::shared_ptr<HostFrame> frame);
    ~HostWindow() override;

    void DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t flags) override;
    void FireEvent(std::string& path, std::string& eventName);  // late-bound
    void ShowBusy(bool busy) override { m_frame->ShowBusy(busy); }
    com::Ptr<ox::Settings> Settings() override { return m_frame->Settings(); }

    com::Ptr<ox::MainWindow> NewWindow() override;
    com::Ptr<ox::MainWindow> ParentWindow() override { return m_parent; }
    void SetParentWindow(const com::Ptr<ox::MainWindow>& parent) override { m_parent = parent; }
    com::Ptr<ox::Settings> Properties() override { return m_properties; }
    std::string ResolvePath(const std::string& fileName) override;
    void Load(const std::string& path) override;
    void ShowModal() override;
    void Show() override;

    HostFrame& Frame() { return *m_frame; }

    static const com::DispatchTable<HostWindow>& Members();

private:
    void ShowDialog();  // leaves the shown control in m_control
    void CloseControl();

    std::shared_ptr<HostFrame> m_frame;
    com::Ptr<ox::MainWindow> m_parent;
    com::Ptr<WindowProperties> m_properties = com::Make<WindowProperties>();
    std::optional<DialogDefinition> m_definition;
    com::Ptr<com::Unknown> m_control;  // the control of a modeless dialog while the window lives
};

}  // namespace outside
