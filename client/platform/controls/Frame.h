/*
 * Keeps a caption, a font object made in the constructor and a list of children. Children returns
 * a copy of the list, through which walks such as Form's button search reach the controls inside.
 */
#pragma once
// Frame: a captioned group box holding other controls.

#include "controls/Control.h"
#include "controls/Font.h"

namespace controls {

class Frame final : public com::Object<Frame, Control> {
public:
    explicit Frame(std::string caption = {}) : m_caption(std::move(caption)), m_font(com::Make<controls::Font>()) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    // There is no setter: the object stays the same and its own properties are changed.
    const com::Ptr<controls::Font>& Font() const { return m_font; }

    void Add(com::Ptr<Control> child);
    std::vector<com::Ptr<Control>> Children() const override { return m_children; }

    static const com::DispatchTable<Frame>& Members();

private:
    std::string m_caption;
    com::Ptr<controls::Font> m_font;
    std::vector<com::Ptr<Control>> m_children;
};

}  // namespace controls
