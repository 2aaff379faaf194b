#pragma once
// The type library every Pageview class belongs to.

#include "com/Guid.h"

namespace Pageview {

inline constexpr com::Guid kTypeLibrary = com::Guid::Literal("{73C0341C-FA94-11D3-92AD-00C04F8F3914}");

}  // namespace Pageview
