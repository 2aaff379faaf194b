#pragma once
// CommandButton: a push button. Default makes it the one Enter presses on its form, Cancel the
// one Esc presses.

#include "controls/Control.h"
#include "controls/Font.h"

namespace controls {

class CommandButton final : public com::Object<CommandButton, Control> {
public:
    explicit CommandButton(std::string caption = {}) : m_caption(std::move(caption)) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault) { Update(m_default, isDefault); }
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool isCancel) { Update(m_cancel, isCancel); }
    const com::Ptr<controls::Font>& Font() const { return m_font; }

    // The person clicks: raises Click when the button is enabled and visible.
    void UserClick();
    // Raises Click as code does (the classic `Value = True`), whatever the button's state.
    void DoClick();

    Signal<> Click;

    static const com::DispatchTable<CommandButton>& Members();

private:
    std::string m_caption;
    bool m_default = false;
    bool m_cancel = false;
    com::Ptr<controls::Font> m_font = com::Make<controls::Font>();
};

}  // namespace controls
