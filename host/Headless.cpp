#include "host/Headless.h"

#include "host/DelayedProgress.h"
#include "host/DeskHost.h"

#include "controls/ScriptedUserDriver.h"

#include <functional>
#include <iostream>

namespace deskhost {

int RunHeadless(const HostOptions& options, std::istream& script, std::ostream& out, ScreenshotMaker screenshots) {
    controls::ScriptedUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    // Headless, a long import prints how far it has come, beside the script's own output.
    DelayedProgress progress([&](int percent) {
        std::cerr << "deskhost: importing " << options.site.string() << ": " << percent << "%" << std::endl;
    });
    DeskHost host(options, std::ref(progress));
    ScriptRunner runner(host, driver, out, screenshots ? screenshots(host) : ScriptRunner::Screenshot());
    return runner.Run(script);
}

}  // namespace deskhost
