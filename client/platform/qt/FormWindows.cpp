/*
 * Keeps one window per modelessly shown form in m_windows. The shown event leads to Open, which
 * also watches the form's changes; each change queues CloseUnloaded, which drops the windows of
 * forms no longer loaded.
 */
#include "qt/FormWindows.h"

#include <algorithm>

namespace qtfront {

FormWindows::FormWindows() {
    m_connections.Add(controls::Form::ShownModeless(), [this](const com::Ptr<controls::Form>& form) { Open(form); });
}

FormWindows::~FormWindows() = default;

FormWindow* FormWindows::WindowOf(const controls::Form& form) const {
    const auto found = std::ranges::find_if(m_windows, [&form](const Shown& shown) { return shown.window->Form().Get() == &form; });
    return found == m_windows.end() ? nullptr : found->window.get();
}

void FormWindows::Open(const com::Ptr<controls::Form>& form) {
    // The second test finds windows made elsewhere, which m_windows does not hold.
    if (WindowOf(*form) || FormWindow::Of(*form)) return;
    Shown shown{std::make_unique<FormWindow>(form), std::make_unique<controls::Connections>()};
    // Not from inside the form's own notification: the window goes once it has been handled.
    shown.watch->Add(form->Changed, [this] { QMetaObject::invokeMethod(this, [this] { CloseUnloaded(); }, Qt::QueuedConnection); });
    m_windows.push_back(std::move(shown));
}

void FormWindows::CloseUnloaded() {
    // Runs after any change, so it often finds nothing to erase, as when only a caption changed.
    std::erase_if(m_windows, [](const Shown& shown) { return !shown.window->Form()->IsLoaded(); });
}

}  // namespace qtfront
