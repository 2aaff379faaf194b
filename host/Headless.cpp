#include "host/Headless.h"

#include "host/DeskHost.h"

#include "controls/ScriptedUserDriver.h"

namespace deskhost {

int RunHeadless(const HostOptions& options, std::istream& script, std::ostream& out, ScreenshotMaker screenshots) {
    controls::ScriptedUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    DeskHost host(options);
    ScriptRunner runner(host, driver, out, screenshots ? screenshots(host) : ScriptRunner::Screenshot());
    return runner.Run(script);
}

}  // namespace deskhost
