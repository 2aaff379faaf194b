#pragma once
// Texts the viewer shows in more than one place.

#include <string_view>

namespace Pageview {

// The viewer window's caption until the host sets one, and the title of its message boxes.
inline constexpr std::string_view kViewerTitle = "Calvenne Quorvane";

}  // namespace Pageview
