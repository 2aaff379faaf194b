/*
 * Checks and stores a font's name and size and publishes its properties for late binding. The
 * setters go through Update, which raises Changed only when the new value differs from the one
 * held.
 */
#include "controls/Font.h"

namespace controls {

namespace {
constexpr int32_t InvalidPropertyValue = 380;
}

void Font::SetName(std::string name) {
    if (!name.empty()) Update(m_name, std::move(name));
}

void Font::SetSize(float size) {
    // Written as a negation so that NaN, for which size > 0 is false, is refused along with zero
    // and negative sizes.
    if (!(size > 0)) throw com::Error(InvalidPropertyValue, "Font", "Invalid property value");
    Update(m_size, size);
}

const com::DispatchTable<Font>& Font::Members() {
    static const com::DispatchTable<Font> table{
        com::Get(com::DISPID_VALUE, "Name", &Font::Name),
        com::Let(com::DISPID_VALUE, "Name", &Font::SetName),
        com::Get(2, "Size", &Font::Size),
        com::Let(2, "Size", &Font::SetSize),
        com::Get(3, "Bold", &Font::Bold),
        com::Let(3, "Bold", &Font::SetBold),
        com::Get(4, "Italic", &Font::Italic),
        com::Let(4, "Italic", &Font::SetItalic),
        com::Get(5, "Underline", &Font::Underline),
        com::Let(5, "Underline", &Font::SetUnderline),
        com::Get(8, "Charset", &Font::Charset),
        com::Let(8, "Charset", &Font::SetCharset),
    };
    return table;
}

}  // namespace controls
