/*
 * Owns one frame window for a dialog from creation to release. The constructor obtains it and sets
 * its parent, Load fills its value store and opens the definition, and Close or the destructor
 * detaches it again.
 */
#include "Formwork/FrameWindow.h"

#include "com/Error.h"

#include <utility>

namespace Formwork {

namespace {
constexpr const char* kDefinitionFile = "dialog.axs";
}  // namespace

FrameWindow::FrameWindow(const com::Ptr<ox::MainWindow>& mainWindow) : m_mainWindow(mainWindow) {
    if (!mainWindow) throw com::Error::Runtime(com::err::ObjectRequired, "Formwork", "no main window");
    m_window = mainWindow->NewWindow();
    if (!m_window) throw com::Error::Runtime(com::err::ObjectRequired, "Formwork", "no frame window");
    m_window->SetParentWindow(mainWindow);
}

FrameWindow& FrameWindow::operator=(FrameWindow&& other) noexcept {
    if (this != &other) {
        // The window held so far is detached before its pointer is overwritten; otherwise it would
        // keep its parent.
        DetachQuietly();
        m_mainWindow = std::move(other.m_mainWindow);
        m_window = std::move(other.m_window);
    }
    return *this;
}

FrameWindow::~FrameWindow() { DetachQuietly(); }

com::Ptr<ox::Settings> FrameWindow::Values() const {
    com::Ptr<ox::Settings> store = m_window ? m_window->Properties() : nullptr;
    if (!store) throw com::Error::Runtime(com::err::ObjectRequired, "Formwork", "the frame window has no value store");
    return store;
}

void FrameWindow::Load(const DialogRequest& request) {
    // The values go in first because the definition reads them from this store.
    request.WriteTo(*Values());
    m_window->Load(m_mainWindow->ResolvePath(kDefinitionFile));
}

void FrameWindow::Close() {
    // Both members are cleared before the detach, so even if that throws, a second Close finds
    // nothing to do.
    const com::Ptr<ox::MainWindow> window = std::exchange(m_window, nullptr);
    m_mainWindow.Reset();
    if (window) window->SetParentWindow(nullptr);
}

void FrameWindow::DetachQuietly() noexcept {
    try {
        Close();
    } catch (...) {
        // The window goes all the same; the caller already has the error that matters.
    }
}

}  // namespace Formwork
