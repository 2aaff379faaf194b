#pragma once
// When the viewer program may end: no viewer window is open and no viewer object is referenced,
// whichever front end runs it.

namespace Pageview {

bool ViewerIsIdle();

}  // namespace Pageview
