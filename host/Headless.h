#pragma once
// The headless mode: the host under the scripted user driver, running a script of user actions
// and printing what the views show.

#include "host/CommandLine.h"
#include "host/ScriptRunner.h"

#include <istream>
#include <ostream>

namespace deskhost {

// screenshots makes the screenshot function for the host once it is open (none: not available).
using ScreenshotMaker = ScriptRunner::Screenshot (*)(DeskHost& host);
int RunHeadless(const HostOptions& options, std::istream& script, std::ostream& out, ScreenshotMaker screenshots);

}  // namespace deskhost
