#pragma once
// Pictures for MIME types.

#include "controls/Picture.h"

#include <string>

namespace ox {

class MimeIconSource : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{8B9AF091-66A5-11D1-88BA-006097B58A00}");

    // The icon of the type, or a generic picture for a type without one.
    virtual com::Ptr<controls::Picture> PictureForMimeType(const std::string& mimeType) = 0;

protected:
    ~MimeIconSource() override = default;
};

}  // namespace ox
