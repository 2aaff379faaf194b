#include "host/Headless.h"

#include "host/DeskHost.h"

#include "controls/ScriptedUserDriver.h"

namespace deskhost {

int RunHeadless(const HostOptions& options, std::istream& script, std::ostream& out, ScriptRunner::Screenshot screenshot) {
    controls::ScriptedUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    DeskHost host(options);
    ScriptRunner runner(host, driver, out, std::move(screenshot));
    return runner.Run(script);
}

}  // namespace deskhost
