#pragma once
// ConsoleFrontEnd: the pageview program's front end when no windowing front end runs. It prints
// the open viewer windows and acts on them as the person would, by the action script's lines:
//
//   menu MENU/ITEM   picks a menu item by its caption without the access-key mark, "menu Edit/Copy"
//   close            closes the last window shown by its close box
//
// The end of the script closes every open window: the person has gone.

#include "ConsoleUserDriver.h"
#include "ViewerLifetime.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace Pageview {

class frmPageview;

class ConsoleFrontEnd {
public:
    // `done` says when the program may end: by default once no viewer window is open and no
    // viewer object is referenced.
    ConsoleFrontEnd(ConsoleUserDriver& driver, std::ostream& out, std::function<bool()> done = ViewerIsIdle)
        : m_driver(driver), m_out(out), m_done(std::move(done)) {}

    // Acts until done. Returns 0 then, 1 when the script ended while viewer objects were still
    // referenced.
    int Run();

private:
    void PrintWindows();
    void Act(frmPageview& window, const std::string& action);
    void PickMenuItem(frmPageview& window, const std::string& path);
    void CloseAll();

    ConsoleUserDriver& m_driver;
    std::ostream& m_out;
    std::function<bool()> m_done;
};

}  // namespace Pageview
