#pragma once
// TextBox: editable text. Change is raised for every change of the text, typed or set by code.
// A locked or disabled box ignores typing.

#include "controls/Control.h"
#include "controls/Font.h"
#include "controls/SystemColors.h"

namespace controls {

class TextBox final : public com::Object<TextBox, Control> {
public:
    explicit TextBox(std::string text = {});

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { Update(m_locked, locked); }
    int32_t BackColor() const { return m_backColor; }  // default window
    void SetBackColor(int32_t color) { Update(m_backColor, color); }
    int32_t ForeColor() const { return m_foreColor; }  // default window text
    void SetForeColor(int32_t color) { Update(m_foreColor, color); }
    int16_t BorderStyle() const { return m_borderStyle; }  // 1 fixed single (default), 0 none
    void SetBorderStyle(int16_t style) { Update(m_borderStyle, style); }
    const com::Ptr<controls::Font>& Font() const { return m_font; }
    bool HasFocus() const { return m_focused; }
    void SetFocus();

    // What the person does: each typed character is one change; Backspace removes the last one;
    // Paste replaces the whole text in one change.
    void UserType(std::string_view characters);
    void UserBackspace();
    void UserPaste(std::string text);
    void UserLeave();

    Signal<> Change;
    Signal<> GotFocus;
    Signal<> LostFocus;

    static const com::DispatchTable<TextBox>& Members();

private:
    bool AcceptsTyping() const { return !m_locked && Enabled() && Visible(); }

    std::string m_text;
    bool m_locked = false;
    int32_t m_backColor = syscolor::Window;
    int32_t m_foreColor = syscolor::WindowText;
    int16_t m_borderStyle = 1;
    com::Ptr<controls::Font> m_font;
    bool m_focused = false;
};

}  // namespace controls
