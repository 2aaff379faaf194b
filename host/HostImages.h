#pragma once
// The pictures of the host's display objects, under the image keys the client-common node icons
// give (type, workflow state, recycler, role gallery, each with its "_NR" form for missing
// rights), plus "Server" for the server root, which has no key of its own.

#include "controls/ImageList.h"

#include <string_view>

namespace deskhost {

inline constexpr std::string_view kServerImage = "Server";

com::Ptr<controls::ImageList> MakeHostImages();

}  // namespace deskhost
