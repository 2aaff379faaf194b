#pragma once
// WindowMemory: the main window's place between runs, in the host's settings store: the frame's
// position ("MainWindowLeft", "MainWindowTop", pixels), whether it was maximised
// ("MainWindowMaximized") and its docks ("MainWindowDocks", Qt's saved state in Base64). Its size
// comes from the widgets' kept geometry. A stored value that cannot be read leaves its part as Qt
// places it; a kept place that no screen shows now is moved onto one.

#include "interfaces/Settings.h"

class QMainWindow;

namespace deskhost {

class WindowMemory {
public:
    explicit WindowMemory(com::Ptr<ox::Settings> settings) : m_settings(std::move(settings)) {}

    // Before the window shows; true when the docks' state came back.
    bool Restore(QMainWindow& window) const;
    void Keep(const QMainWindow& window) const;  // all values together, or none

private:
    com::Ptr<ox::Settings> m_settings;
};

}  // namespace deskhost
