#pragma once
// The host's main window and its frame windows (a frame window is a MainWindow too). Its
// late-bound "FireEvent"(path, eventName) delivers an event as DispatchEvent does.

#include "interfaces/DbEvent.h"
#include "interfaces/Settings.h"

#include <cstdint>
#include <string>

namespace ox {

class MainWindow : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{592DC3A0-35D2-11D1-886E-006097B58A00}");

    // Delivers the event to the host's subscribers before it returns; the caller may reuse it.
    virtual void DispatchEvent(const com::Ptr<DbEvent>& event, int32_t flags) = 0;
    virtual void ShowBusy(bool busy) = 0;        // nests: each True needs its False
    virtual com::Ptr<ox::Settings> Settings() = 0;  // the store kept between runs

    virtual com::Ptr<MainWindow> NewWindow() = 0;
    virtual com::Ptr<MainWindow> ParentWindow() = 0;
    virtual void SetParentWindow(const com::Ptr<MainWindow>& parent) = 0;  // nothing detaches
    virtual com::Ptr<ox::Settings> Properties() = 0;  // this window's own store
    virtual std::string ResolvePath(const std::string& fileName) = 0;  // full path of a host file
    virtual void Load(const std::string& path) = 0;  // a dialog definition file
    virtual void ShowModal() = 0;                    // returns when the window is closed
    virtual void Show() = 0;

protected:
    ~MainWindow() override = default;
};

}  // namespace ox
