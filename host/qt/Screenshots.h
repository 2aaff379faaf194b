#pragma once
// Screenshots of the main window for the headless mode: the window is made on the first one,
// on Qt's offscreen platform when no other is asked for, and stays, following the models.

#include "host/ScriptRunner.h"

namespace deskhost {

ScriptRunner::Screenshot OffscreenScreenshots(DeskHost& host);

}  // namespace deskhost
