/*
 * Combines the open-window list with the live-object count; either keeps the viewer busy.
 */
#include "ViewerLifetime.h"

#include "ServerReference.h"
#include "frmPageview.h"

namespace Pageview {

bool ViewerIsIdle() { return frmPageview::OpenWindows().empty() && ServerReference::Count() == 0; }

}  // namespace Pageview
