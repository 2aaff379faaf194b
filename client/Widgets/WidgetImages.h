#pragma once
// The widgets' own image list: filled at Init from the display object's images (same positions,
// keys and pictures), and open to single additions that never fail.

#include "controls/ImageList.h"

#include <string>

namespace Panelkit {

void CopyDisplayImages(const com::Ptr<controls::ListImages>& source, controls::ImageList& target);
// At 1-based position i, or at the end when i is 0; a duplicate key or a bad index changes nothing.
void AddImageIgnoringFailure(controls::ImageList& target, int32_t i, const std::string& key,
                             const com::Ptr<controls::IPictureDisp>& picture);

}  // namespace Panelkit
