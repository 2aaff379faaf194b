#pragma once
// The windowed mode: the main window on the Qt front end, with its user driver showing dialogs.

#include "host/CommandLine.h"

namespace deskhost {

int RunWindowed(const HostOptions& options, int argc, char** argv);

}  // namespace deskhost
