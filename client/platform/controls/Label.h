/*
 * Holds a caption with its alignment, colour and font, and passes changes of the first three
 * through Update, giving it both the field and the new value, instead of assigning the field
 * itself.
 */
#pragma once
// Label: a caption the person reads.

#include "controls/Control.h"
#include "controls/Font.h"
#include "controls/SystemColors.h"

namespace controls {

class Label final : public com::Object<Label, Control> {
public:
    explicit Label(std::string caption = {}) : m_caption(std::move(caption)), m_font(com::Make<controls::Font>()) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    int16_t Alignment() const { return m_alignment; }  // 0 left, 1 right, 2 centre
    void SetAlignment(int16_t alignment) { Update(m_alignment, alignment); }
    int32_t ForeColor() const { return m_foreColor; }
    void SetForeColor(int32_t color) { Update(m_foreColor, color); }
    // There is no setter here: the font is the object the constructor made.
    const com::Ptr<controls::Font>& Font() const { return m_font; }

    // Stands for the person's click; it raises Click and changes nothing in the label.
    void UserClick() { Click(); }
    Signal<> Click;

    static const com::DispatchTable<Label>& Members();

private:
    std::string m_caption;
    int16_t m_alignment = 0;
    int32_t m_foreColor = syscolor::ButtonText;
    com::Ptr<controls::Font> m_font;
};

}  // namespace controls
