/*
 * Keeps the text and focus of an edit box and plays the person's typing, pasting and leaving on
 * it. Text changes all pass through SetText, which ignores an equal text and otherwise raises
 * Changed, then Change. Typing and pasting take the focus first, so GotFocus comes before the
 * first Change.
 */
#include "controls/TextBox.h"

#include "com/KeepAlive.h"

namespace controls {

namespace {
// The length of the last UTF-8 character of text, so Backspace never splits one.
std::size_t LastCharacterLength(std::string_view text) {
    // Steps back over continuation bytes (10xxxxxx): in "aé" the last byte A9 is one and C3 before
    // it is not, so the length is 2. The text must not be empty, which UserBackspace checks.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80) ++length;
    return length;
}
}  // namespace

TextBox::TextBox(std::string text) : m_text(std::move(text)), m_font(com::Make<controls::Font>()) {}

void TextBox::SetText(std::string text) {
    if (text == m_text) return;
    const com::KeepAlive alive(this);  // a Change handler may close the form holding the box
    m_text = std::move(text);
    Changed();
    Change();
}

void TextBox::SetFocus() {
    if (m_focused) return;
    // Set before the event, so a GotFocus handler that calls SetFocus again returns at once.
    m_focused = true;
    GotFocus();
}

// Typing raises GotFocus and a Change per character, in any of which the box's holder may let go.
void TextBox::UserType(std::string_view characters) {
    if (!AcceptsTyping()) return;
    const com::KeepAlive alive(this);
    SetFocus();
    for (std::size_t i = 0; i < characters.size();) {
        std::size_t length = 1;
        while (i + length < characters.size() && (static_cast<unsigned char>(characters[i + length]) & 0xC0) == 0x80)
            ++length;
        // m_text is read afresh for each character, so typing continues from whatever a Change
        // handler made of the text.
        SetText(m_text + std::string(characters.substr(i, length)));
        i += length;
    }
}

void TextBox::UserBackspace() {
    if (!AcceptsTyping() || m_text.empty()) return;
    SetText(m_text.substr(0, m_text.size() - LastCharacterLength(m_text)));
}

void TextBox::UserPaste(std::string text) {
    if (!AcceptsTyping()) return;
    const com::KeepAlive alive(this);
    SetFocus();
    // Pasting the text the box already holds raises no Change.
    SetText(std::move(text));
}

void TextBox::UserLeave() {
    if (!m_focused) return;
    m_focused = false;
    LostFocus();
}

const com::DispatchTable<TextBox>& TextBox::Members() {
    static const com::DispatchTable<TextBox> table{
        com::Get(com::DISPID_VALUE, "Text", &TextBox::Text), com::Let(com::DISPID_VALUE, "Text", &TextBox::SetText),
        com::Get(1, "Locked", &TextBox::Locked),             com::Let(1, "Locked", &TextBox::SetLocked),
        com::Get(2, "BackColor", &TextBox::BackColor),       com::Let(2, "BackColor", &TextBox::SetBackColor),
        com::Get(3, "ForeColor", &TextBox::ForeColor),       com::Let(3, "ForeColor", &TextBox::SetForeColor),
        com::Get(4, "Font", &TextBox::Font),
        com::Get(5, "Enabled", AsMemberOf<TextBox>(&Control::Enabled)),
        com::Let(5, "Enabled", AsMemberOf<TextBox>(&Control::SetEnabled)),
        com::Method(6, "SetFocus", &TextBox::SetFocus),
    };
    return table;
}

}  // namespace controls
