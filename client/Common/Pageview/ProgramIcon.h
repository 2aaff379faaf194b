#pragma once
// The viewer program's icon, shown on its window.

#include "controls/Picture.h"

namespace Pageview {

com::Ptr<controls::Picture> ProgramIcon();

}  // namespace Pageview
