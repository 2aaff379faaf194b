#pragma once
// Control: what every control placed on a form or frame has: a name, a position and size in
// twips (single precision, as the forms keep them), visibility, enabled state and a Changed
// notification for views. It is a face, so a container can hold any control by it.

#include "com/Object.h"
#include "controls/Signal.h"
#include "controls/WindowHandles.h"

#include <string>
#include <vector>

namespace controls {

class Control : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{6A1C0D10-5B7E-4C8A-9E21-0C0A7D1E0001}");

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void SetLeft(float left) { UpdateGeometry(m_left, left); }
    void SetTop(float top) { UpdateGeometry(m_top, top); }
    void SetWidth(float width) { UpdateGeometry(m_width, width); }
    void SetHeight(float height) { UpdateGeometry(m_height, height); }
    void Move(float left, float top, float width, float height);

    // Stacking among siblings: ZOrder(0) brings the control to the front, ZOrder(1) sends it to
    // the back; views draw siblings by ascending ZIndex.
    void ZOrder(int16_t position = 0);
    int64_t ZIndex() const { return m_zIndex; }

    // The window handle, unique in the process, assigned on first use (a binder's cookie).
    int32_t hWnd() const;

    // What assistive technology reads for the control beside what it shows: a name and a
    // description. Empty leaves the view's own.
    const std::string& AccessibleName() const { return m_accessibleName; }
    void SetAccessibleName(std::string name) { Update(m_accessibleName, std::move(name)); }
    const std::string& AccessibleDescription() const { return m_accessibleDescription; }
    void SetAccessibleDescription(std::string description) { Update(m_accessibleDescription, std::move(description)); }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { Update(m_visible, visible); }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { Update(m_enabled, enabled); }

    // The controls placed inside this one, in the order they were added (containers only).
    virtual std::vector<com::Ptr<Control>> Children() const { return {}; }

    Signal<> Changed;  // any displayed property changed

protected:
    ~Control() override = default;
    virtual void GeometryChanged() {}  // containers lay out their children
    void UpdateGeometry(float& field, float value) {
        if (field == value) return;
        field = value;
        GeometryChanged();
        Changed();
    }
    template <class T>
    void Update(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Changed();
    }

private:
    std::string m_name;
    std::string m_accessibleName;
    std::string m_accessibleDescription;
    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    int64_t m_zIndex = 0;
    mutable int32_t m_hWnd = 0;
};

inline void Control::ZOrder(int16_t position) {
    m_zIndex = position == 0 ? NextFrontIndex() : NextBackIndex();
    Changed();
}

inline int32_t Control::hWnd() const {
    if (m_hWnd == 0) m_hWnd = NewWindowHandle();
    return m_hWnd;
}

// A Control member seen as a member of the class C, for C's dispatch table:
// com::Get(10, "Enabled", AsMemberOf<TextBox>(&Control::Enabled)).
template <class C, class R, class... A>
constexpr auto AsMemberOf(R (Control::*member)(A...) const) {
    return static_cast<R (C::*)(A...) const>(member);
}
template <class C, class R, class... A>
constexpr auto AsMemberOf(R (Control::*member)(A...)) {
    return static_cast<R (C::*)(A...)>(member);
}

inline void Control::Move(float left, float top, float width, float height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    GeometryChanged();
    Changed();
}

}  // namespace controls
