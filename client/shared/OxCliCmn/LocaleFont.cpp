#include "OxCliCmn/LocaleFont.h"

#include "controls/Locale.h"

#include "com/Dispatch.h"
#include "com/Error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace OxCliCmn {

namespace {
struct LocaleFontRow {
    int32_t lcid;
    int16_t charset;
    std::string_view name;  // UTF-8; empty keeps the font's face
    int32_t sizeStep;       // added to the caller's size
};

// The East Asian faces are larger by a point to stay readable.
constexpr std::array kLocaleFonts{
    LocaleFontRow{1028, 136, "\u65B0\u7D30\u660E\u9AD4", 1},
    LocaleFontRow{1041, 128, "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", 1},
    LocaleFontRow{1042, 129, "\uAD74\uB9BC", 1},
    LocaleFontRow{2052, 134, "\u5B8B\u4F53", 1},
    LocaleFontRow{1029, 238, "", 0},
    LocaleFontRow{1038, 238, "", 0},
    LocaleFontRow{1045, 238, "", 0},
    LocaleFontRow{1048, 238, "", 0},
    LocaleFontRow{1051, 238, "", 0},
    LocaleFontRow{1060, 238, "", 0},
    LocaleFontRow{1032, 161, "", 0},
    LocaleFontRow{1037, 177, "", 0},
    LocaleFontRow{1049, 204, "", 0},
    LocaleFontRow{1054, 222, "", 0},
    LocaleFontRow{1061, 186, "", 0},
    LocaleFontRow{1062, 186, "", 0},
    LocaleFontRow{1063, 186, "", 0},
};

constexpr int16_t kDefaultCharset = 1;
constexpr int32_t kEnglish = 9;          // the primary language of every English locale
constexpr int32_t kPrimaryLanguageBits = 0x3FF;

LocaleFontRow FontFor(int32_t lcid) {
    const auto found = std::ranges::find(kLocaleFonts, lcid, &LocaleFontRow::lcid);
    if (found != kLocaleFonts.end()) return *found;
    const bool english = (lcid & kPrimaryLanguageBits) == kEnglish;
    return {lcid, kDefaultCharset, english ? "MS Sans Serif" : "", 0};
}
}  // namespace

void ApplyLocaleFont(const com::Ptr<com::Unknown>& font, int32_t size) {
    try {
        const LocaleFontRow row = FontFor(controls::Locale::UserDefaultLCID());
        com::LetProperty(font, "Charset", com::Variant(row.charset));
        com::LetProperty(font, "Name", com::Variant(row.name));
        com::LetProperty(font, "Size", com::Variant(size + row.sizeStep));
    } catch (const com::Error&) {
        // The control keeps whatever font it could be given.
    }
}

}  // namespace OxCliCmn
