#pragma once
// The calls the gallery controls and the editor manager received, in order, for the process.

#include "com/Dispatch.h"

#include <string>
#include <vector>

namespace outside {

struct GalleryCall {
    std::string object;  // "ResourceGallery", "ControlGallery", "EditorManager"
    com::DispId id = 0;
    std::string member;
    std::vector<com::Variant> args;
};

std::vector<GalleryCall>& GalleryCalls();

}  // namespace outside
