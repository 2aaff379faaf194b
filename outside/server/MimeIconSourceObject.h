#pragma once
// Pictures for MIME types from the system's freedesktop icon themes ("image/png" looks for the
// icon "image-png", then the generic "image-x-generic"); a stock document picture when no theme
// has either. Pictures are kept per MIME type for the object's life.

#include "interfaces/MimeIconSource.h"

#include "com/Object.h"

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace outside {

class MimeIconSourceObject final : public com::Object<MimeIconSourceObject, ox::MimeIconSource> {
public:
    MimeIconSourceObject();

    com::Ptr<controls::Picture> PictureForMimeType(const std::string& mimeType) override;

    static const com::DispatchTable<MimeIconSourceObject>& Members() {
        static const com::DispatchTable<MimeIconSourceObject> table{
            com::Method(1, "PictureForMimeType", &MimeIconSourceObject::PictureForMimeType)};
        return table;
    }

private:
    std::optional<std::filesystem::path> FindIcon(const std::string& iconName) const;

    std::vector<std::filesystem::path> m_themes;  // theme folders, in search order
    std::unordered_map<std::string, com::Ptr<controls::Picture>> m_pictures;
};

}  // namespace outside
