#pragma once
// ElasticFrame: a layout frame that keeps its children sized. With AutoSizeChildren on (the
// default) every child fills the frame's inner area whenever the frame is resized or a child is
// added; off, children keep the geometry they were given. Geometry is single-precision twips.

#include "controls/Control.h"
#include "controls/Font.h"

namespace controls {

class ElasticFrame final : public com::Object<ElasticFrame, Control> {
public:
    explicit ElasticFrame(std::string caption = {}) : m_caption(std::move(caption)), m_font(com::Make<controls::Font>()) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    const com::Ptr<controls::Font>& Font() const { return m_font; }
    bool AutoSizeChildren() const { return m_autoSize; }
    void SetAutoSizeChildren(bool on);
    float ChildSpacing() const { return m_spacing; }  // inner border, twips; default 0
    void SetChildSpacing(float spacing);

    void Add(com::Ptr<Control> child);
    std::vector<com::Ptr<Control>> Children() const override { return m_children; }

    static const com::DispatchTable<ElasticFrame>& Members();

private:
    void GeometryChanged() override { LayOut(); }
    void LayOut();

    std::string m_caption;
    com::Ptr<controls::Font> m_font;
    bool m_autoSize = true;
    float m_spacing = 0;
    std::vector<com::Ptr<Control>> m_children;
};

}  // namespace controls
