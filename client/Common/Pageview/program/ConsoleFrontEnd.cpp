/*
 * Runs the viewer from script lines in a loop: print the open windows, read a line, act on the
 * last window shown, print again. The loop stops when the done test holds, or at the end of the
 * script, after asking every open window to close. Lines come through the driver, which reads the
 * same script for dialogs and prompts, so an action that opens one uses up the lines that follow
 * it.
 */
#include "ConsoleFrontEnd.h"

#include "ConsoleText.h"
#include "ServerReference.h"
#include "ViewerLifetime.h"
#include "frmPageview.h"

#include <algorithm>
#include <ostream>

namespace Pageview {

namespace {
std::string WithoutAccessKey(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

// The first match in menu order wins. Both captions are compared without the '&' mark, so "&Copy"
// is found as "Copy"; case must match.
std::optional<int16_t> ItemIndex(const controls::Menu& menu, const std::string& caption) {
    for (int16_t i = 0; i < menu.Count(); ++i)
        if (WithoutAccessKey(menu.ItemCaption(i)) == caption) return i;
    return std::nullopt;
}

[[noreturn]] void FailAction(const std::string& detail) {
    throw com::Error::Runtime(com::err::InvalidArgument, "pageview", detail);
}
}  // namespace

int ConsoleFrontEnd::Run() {
    PrintWindows();
    while (!m_done()) {
        const std::optional<std::string> line = m_driver.NextLine();
        if (!line) {
            CloseAll();
            break;
        }
        try {
            // The copied list holds a reference to each window, so the one acted on stays alive
            // even while its own action closes it.
            const std::vector<com::Ptr<frmPageview>> windows = frmPageview::OpenWindows();
            if (windows.empty()) FailAction("no window is open for '" + *line + "'");
            Act(*windows.back(), *line);
        } catch (const std::exception& failure) {
            // A failed action is printed and the loop goes on, so one bad line does not end the
            // session.
            m_out << "pageview: " << com::Error::From(failure).Description() << "\n";
        }
        PrintWindows();
    }
    // Asked again because the loop also ends with the script, when closing the windows may or may
    // not have released the last objects.
    if (m_done()) return 0;
    m_out << "pageview: " << ServerReference::Count() << " viewer objects are still referenced\n";
    return 1;
}

void ConsoleFrontEnd::PrintWindows() {
    for (const com::Ptr<frmPageview>& window : frmPageview::OpenWindows())
        m_out << "[window] \"" << ConsoleText(window->Form()->Caption()) << "\" " << window->Browser()->LocationURL() << "\n";
}

void ConsoleFrontEnd::Act(frmPageview& window, const std::string& action) {
    if (action == "close") return window.Form()->UserClose();
    if (action.starts_with("menu ")) return PickMenuItem(window, action.substr(5));
    FailAction("unknown action '" + action + "'");
}

void ConsoleFrontEnd::PickMenuItem(frmPageview& window, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string menuCaption = path.substr(0, slash);
    // Without a slash the item name is empty. "Edit/Copy" has its slash at 4, giving "Edit" and
    // "Copy"; only the first slash splits.
    const std::string itemCaption = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (const com::Ptr<controls::Menu>& menu : {window.FileMenu(), window.EditMenu(), window.HelpMenu()}) {
        if (WithoutAccessKey(menu->Caption()) != menuCaption) continue;
        if (const std::optional<int16_t> index = ItemIndex(*menu, itemCaption)) return menu->UserClick(*index);
    }
    FailAction("no menu item '" + path + "'");
}

void ConsoleFrontEnd::CloseAll() {
    for (const com::Ptr<frmPageview>& window : frmPageview::OpenWindows()) window->Form()->UserClose();
}

}  // namespace Pageview
