#pragma once
// The headless mode: the host under the scripted user driver, running a script of user actions
// and printing what the views show.

#include "host/CommandLine.h"
#include "host/ScriptRunner.h"

#include <istream>
#include <ostream>

namespace deskhost {

int RunHeadless(const HostOptions& options, std::istream& script, std::ostream& out, ScriptRunner::Screenshot screenshot);

}  // namespace deskhost
