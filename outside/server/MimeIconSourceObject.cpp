/*
 * Finds a picture for a MIME type among the installed icon themes. The constructor notes which
 * theme folders exist, and a lookup then tries the type's own icon, the generic icon of its media
 * type and finally a stock document picture. Results are kept by MIME type, so files are searched
 * at the first request for a type and not again.
 */
#include "server/MimeIconSourceObject.h"

#include "xdg/XdgBase.h"

#include <array>
#include <cctype>

namespace outside {

namespace {
namespace fs = std::filesystem;

constexpr std::array kPreferredThemes{"Adwaita", "hicolor"};
// Where a theme keeps its MIME type icons, best first.
constexpr std::array kIconPlaces{"48x48/mimetypes/%.png", "32x32/mimetypes/%.png", "64x64/mimetypes/%.png",
                                 "scalable/mimetypes/%.svg", "mimetypes/48/%.svg", "mimetypes/32/%.svg"};

struct Generic {
    const char* mediaType;
    const char* icon;
};
constexpr std::array kGenericIcons{Generic{"text", "text-x-generic"}, Generic{"image", "image-x-generic"},
                                   Generic{"audio", "audio-x-generic"}, Generic{"video", "video-x-generic"},
                                   Generic{"font", "font-x-generic"}};

std::vector<fs::path> DataDirs() {
    std::vector<fs::path> dirs;
    // The user's own data folder comes first, so its icons win over those of the system folders.
    if (fs::path home = xdg::DataHome(); !home.empty()) dirs.push_back(std::move(home));
    for (fs::path& dir : xdg::DataDirs()) dirs.push_back(std::move(dir));
    return dirs;
}

// A MIME type only names an icon when it is made of the characters MIME types use.
bool IsPlainMimeType(const std::string& mimeType) {
    // The name becomes part of a file path, so ".." is refused. The slash required at the end of
    // this check is one that PictureForMimeType replaces without testing for it.
    if (mimeType.empty() || mimeType.find("..") != std::string::npos) return false;
    for (char c : mimeType)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '+' || c == '.')) return false;
    return mimeType.find('/') != std::string::npos;
}

std::string GenericIconOf(const std::string& mimeType) {
    // "text/plain" gives "text" and so the icon "text-x-generic"; "application/pdf" matches no
    // entry and gets the fallback.
    const std::string mediaType = mimeType.substr(0, mimeType.find('/'));
    for (const auto& generic : kGenericIcons)
        if (mediaType == generic.mediaType) return generic.icon;
    return "application-x-generic";
}
}  // namespace

MimeIconSourceObject::MimeIconSourceObject() {
    // The data folder counts before the theme: hicolor in the first folder is searched before
    // Adwaita in the second.
    for (const fs::path& dir : DataDirs())
        for (const char* theme : kPreferredThemes)
            if (std::error_code ec; fs::is_directory(dir / "icons" / theme, ec)) m_themes.push_back(dir / "icons" / theme);
}

std::optional<fs::path> MimeIconSourceObject::FindIcon(const std::string& iconName) const {
    // All places of one theme are tried before the next theme, so a scalable icon in an earlier
    // theme beats a 48x48 one in a later theme.
    for (const fs::path& theme : m_themes)
        for (std::string place : kIconPlaces) {
            place.replace(place.find('%'), 1, iconName);
            // The error code overload makes an unreadable path count as not found instead of
            // throwing.
            if (std::error_code ec; fs::is_regular_file(theme / place, ec)) return theme / place;
        }
    return std::nullopt;
}

com::Ptr<controls::Picture> MimeIconSourceObject::PictureForMimeType(const std::string& mimeType) {
    if (const auto found = m_pictures.find(mimeType); found != m_pictures.end()) return found->second;
    com::Ptr<controls::Picture> picture;
    if (IsPlainMimeType(mimeType)) {
        std::string specific = mimeType;
        specific[specific.find('/')] = '-';
        // For "image/png" the names are "image-png" and then "image-x-generic"; the second is used
        // when the first yields no picture.
        for (const std::string& name : {specific, GenericIconOf(mimeType)})
            if (auto file = FindIcon(name); file && !picture) picture = controls::Picture::FromFile(*file);
    }
    if (!picture) picture = controls::Picture::Stock("Document");
    // The stock picture is kept too, so a type without an icon is not searched for again.
    m_pictures.emplace(mimeType, picture);
    return picture;
}

}  // namespace outside
