#pragma once
// Font: a control's font object. Late-bound it answers "Name", "Size", "Bold", "Italic",
// "Underline" and "Charset", the way the locale font routine sets it by name.

#include "com/Object.h"
#include "controls/Signal.h"

#include <string>

namespace controls {

class IFontDisp : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");
};

class Font final : public com::Object<Font, IFontDisp> {
public:
    Font() = default;
    Font(std::string name, float size, bool bold = false) : m_name(std::move(name)), m_size(size), m_bold(bold) {}

    const std::string& Name() const { return m_name; }  // default "MS Sans Serif"
    // An empty name keeps the current face, so a caller setting charset, name and size in turn
    // still gets its size.
    void SetName(std::string name);
    float Size() const { return m_size; }  // points; default 8.25
    void SetSize(float size);              // not above 0: error 380
    bool Bold() const { return m_bold; }
    void SetBold(bool bold) { Update(m_bold, bold); }
    bool Italic() const { return m_italic; }
    void SetItalic(bool italic) { Update(m_italic, italic); }
    bool Underline() const { return m_underline; }
    void SetUnderline(bool underline) { Update(m_underline, underline); }
    int16_t Charset() const { return m_charset; }  // default 0 (ANSI)
    void SetCharset(int16_t charset) { Update(m_charset, charset); }

    Signal<> Changed;

    static const com::DispatchTable<Font>& Members();

private:
    template <class T>
    void Update(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Changed();
    }

    std::string m_name = "MS Sans Serif";
    float m_size = 8.25f;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int16_t m_charset = 0;
};

}  // namespace controls
