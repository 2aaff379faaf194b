#pragma once
// The calls the gallery controls and the editor manager received, in order, for the process.

#include "com/Dispatch.h"
#include "com/Error.h"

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

// A test aid: the next call of member id on the gallery named object ("ResourceGallery",
// "ControlGallery") is recorded and then fails with error; each planned fault is used once.
struct GalleryFault {
    std::string object;
    com::DispId id = 0;
    com::Error error;
};

std::vector<GalleryFault>& GalleryFaults();

}  // namespace outside
