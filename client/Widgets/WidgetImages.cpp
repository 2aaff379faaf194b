/*
 * Copies a display object's images into a widget's own list and adds single images to it.
 */
#include "WidgetImages.h"

#include "WidgetErrors.h"

#include <optional>

namespace Panelkit {

void CopyDisplayImages(const com::Ptr<controls::ListImages>& source, controls::ImageList& target) {
    // Emptied before the source is checked, so a null source throws with the target already
    // cleared.
    target.Clear();
    const int32_t count = Required(source, "the display object's ListImages").Count();
    for (int32_t i = 1; i <= count; ++i) {
        const com::Ptr<controls::ListImage> image = source->Item(com::Variant(i));
        target.Add(i, image->Key(), image->Picture());
    }
}

void AddImageIgnoringFailure(controls::ImageList& target, int32_t i, const std::string& key,
                             const com::Ptr<controls::IPictureDisp>& picture) {
    try {
        // The picture conversion sits inside the try as well, so its com::Error is swallowed too.
        target.Add(i == 0 ? std::nullopt : std::optional<int32_t>(i), key, com::Query<controls::Picture>(picture));
    } catch (const com::Error&) {
        // The contract promises that a failed addition changes nothing and raises nothing.
    }
}

}  // namespace Panelkit
