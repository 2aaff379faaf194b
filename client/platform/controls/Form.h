#pragma once
// Form: a top-level window. Show is modeless; ShowModal hands the form to the user driver and
// returns once the form is hidden or unloaded. Unload asks QueryUnload and Unloading first, either
// of which may cancel. Enter and Esc reach the form's default and cancel buttons. Activate is
// raised when a form becomes the active form of this program: when it is shown, and when the
// person comes back to it from another form of the program, not when the program regains focus.

#include "controls/Control.h"
#include "controls/Picture.h"

#include <optional>

namespace controls {

class CommandButton;

// Why a form is being unloaded, numbered as QueryUnload reports it.
enum class UnloadMode : int16_t { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3 };
enum class StartUpPosition : int16_t { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class BorderStyle : int16_t { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

class Form final : public com::Object<Form, Control> {
public:
    explicit Form(std::string caption = {});

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    const com::Ptr<Picture>& Icon() const { return m_icon; }
    void SetIcon(com::Ptr<Picture> icon) { Update(m_icon, std::move(icon)); }
    BorderStyle Border() const { return m_border; }  // default Sizable
    void SetBorder(BorderStyle border) { Update(m_border, border); }
    bool MinButton() const { return m_minButton; }  // default True
    void SetMinButton(bool on) { Update(m_minButton, on); }
    bool MaxButton() const { return m_maxButton; }  // default True
    void SetMaxButton(bool on) { Update(m_maxButton, on); }
    bool ShowInTaskbar() const { return m_showInTaskbar; }  // default True
    void SetShowInTaskbar(bool on) { Update(m_showInTaskbar, on); }
    StartUpPosition StartUp() const { return m_startUp; }  // default WindowsDefault
    void SetStartUp(StartUpPosition position) { Update(m_startUp, position); }

    // Places a control on the form; it stays until the form dies.
    void Add(com::Ptr<Control> control);
    std::vector<com::Ptr<Control>> Children() const override { return m_controls; }

    bool IsLoaded() const { return m_loaded; }
    bool IsModal() const { return m_modal; }
    const com::Ptr<com::Unknown>& Owner() const { return m_owner; }  // while shown modally

    void Show();  // modeless; loads the form again after an Unload
    // Modal: fails at once (NoUserDriver) with no driver, with 400 when the form is already shown
    // modally, and with 5 when the driver returns while the form is still shown.
    void ShowModal(com::Ptr<com::Unknown> owner = {});
    void Hide();
    // Unloads unless QueryUnload or Unloading cancels; true when the form was unloaded.
    bool Unload(UnloadMode mode = UnloadMode::FormCode);

    // What the person does.
    void UserClose() { Unload(UnloadMode::FormControlMenu); }  // the close box
    void UserActivate();  // its window became active: an Activate unless it was the active form
    void UserPressEnter();   // clicks the enabled default button, if any
    void UserPressEscape();  // clicks the enabled cancel button, if any

    Signal<> Activate;
    Signal<bool& /*cancel*/, UnloadMode> QueryUnload;
    Signal<bool& /*cancel*/> Unloading;

    // Every form of the process shown modelessly, as it is shown: a front end gives it a window.
    static Signal<com::Ptr<Form>>& ShownModeless();

    static const com::DispatchTable<Form>& Members();

private:
    ~Form() override;

    static Form*& ActiveForm();  // the form activated last; none once it is hidden or gone
    void BecomeActive();
    void StopBeingActive();
    com::Ptr<CommandButton> FindButton(bool (CommandButton::*role)() const) const;
    void EndModal();
    void ShowModalMember(std::optional<com::Ptr<com::Unknown>> owner) { ShowModal(owner.value_or(nullptr)); }
    void UnloadMember() { Unload(); }

    std::string m_caption;
    com::Ptr<Picture> m_icon;
    BorderStyle m_border = BorderStyle::Sizable;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_showInTaskbar = true;
    StartUpPosition m_startUp = StartUpPosition::WindowsDefault;
    std::vector<com::Ptr<Control>> m_controls;
    com::Ptr<com::Unknown> m_owner;
    bool m_loaded = true;
    bool m_modal = false;
};

}  // namespace controls
