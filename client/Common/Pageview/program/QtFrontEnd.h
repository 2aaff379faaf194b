#pragma once
// QtFrontEnd: the pageview program on real windows. A Qt application with the Qt user driver
// installed, a real window for each open viewer form (QtViewerWindows), and an event loop that
// ends once no viewer window is open and no viewer object is referenced.

#include <functional>

namespace Pageview {
class ViewerServer;
}

namespace Pageview::QtFrontEnd {

// True when Qt can put windows somewhere: a display (X11 or Wayland), or a Qt platform named
// by QT_QPA_PLATFORM (offscreen among them).
bool CanShowWindows();

// Makes the Qt application and runs the viewer in it (RunViewer); returns the exit code.
int Run(char* programName, const std::function<void()>& show);
// Makes the Qt application and serves hosts from its event loop until the server may end.
int Serve(char* programName, ViewerServer& server);

// With the application made: installs the Qt user driver, calls show (which opens viewers as a
// host would) and runs the event loop until mayEnd (by default: the viewer is idle). Returns 0.
int RunViewer(const std::function<void()>& show, const std::function<bool()>& mayEnd = {});

}  // namespace Pageview::QtFrontEnd
