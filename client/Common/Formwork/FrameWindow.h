#pragma once
// FrameWindow: a new frame window asked of the host's main window and parented to it, for one
// dialog. It detaches the parent when it lets the window go, so a failing show or a going owner
// never leaves a window hanging on the main window.

#include "Formwork/DialogRequest.h"
#include "interfaces/MainWindow.h"

namespace Formwork {

class FrameWindow {
public:
    FrameWindow() = default;
    explicit FrameWindow(const com::Ptr<ox::MainWindow>& mainWindow);  // none fails with 424
    FrameWindow(FrameWindow&& other) noexcept = default;
    FrameWindow& operator=(FrameWindow&& other) noexcept;
    ~FrameWindow();  // detaches quietly: an error is on its way already, or the owner is going

    // Writes the request into the window's store, then loads the host's "dialog.axs" into it.
    void Load(const DialogRequest& request);
    // Detaches the parent and releases the window; a failing detach goes to the caller.
    void Close();

    const com::Ptr<ox::MainWindow>& Window() const { return m_window; }
    // The window's value store; a window without one fails with 424.
    com::Ptr<ox::Settings> Values() const;

private:
    void DetachQuietly() noexcept;

    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::MainWindow> m_window;
};

}  // namespace Formwork
