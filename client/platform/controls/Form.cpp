/*
 * Runs a form's life: showing it with or without a modal loop, hiding and unloading it, and
 * passing Enter and Esc to a button. Show, which ShowModal uses too, ends in BecomeActive, which
 * records the form in a process-wide pointer and raises Activate; Hide and the destructor clear
 * that pointer. ShowModal blocks in the driver's RunModal, and once that returns or throws,
 * EndModal hides the form. Show, ShowModal, Unload and the handlers of the person's input hold a
 * KeepAlive, since a signal handler may drop the last reference.
 */
#include "controls/Form.h"

#include "com/KeepAlive.h"

#include "controls/CommandButton.h"
#include "controls/UserDriver.h"

namespace controls {

namespace {
constexpr int32_t FormAlreadyDisplayed = 400;  // "Form already displayed; can't show modally"

// Depth first, a container before its children, so a button in a frame ranks at the frame's place
// in the order of adding.
void CollectButtons(const std::vector<com::Ptr<Control>>& controls, std::vector<com::Ptr<CommandButton>>& out) {
    for (const com::Ptr<Control>& control : controls) {
        if (com::Ptr<CommandButton> button = com::Query<CommandButton>(control)) out.push_back(button);
        CollectButtons(control->Children(), out);
    }
}
}  // namespace

Form::Form(std::string caption) : m_caption(std::move(caption)) { SetVisible(false); }

// ActiveForm holds a plain pointer that keeps nothing alive; left uncleared, it would dangle once
// the form is gone.
Form::~Form() { StopBeingActive(); }

// Forms live on the one user-interface thread.
Form*& Form::ActiveForm() {
    static Form* active = nullptr;
    return active;
}

// The pointer is set before the signal, so if an Activate handler shows another form, that one
// remains the active form.
void Form::BecomeActive() {
    ActiveForm() = this;
    Activate();
}

void Form::StopBeingActive() {
    if (ActiveForm() == this) ActiveForm() = nullptr;
}

void Form::UserActivate() {
    if (ActiveForm() == this) return;  // the program got the focus back: the form was active all along
    const com::KeepAlive alive(this);
    BecomeActive();
}

void Form::Add(com::Ptr<Control> control) {
    if (!control) throw com::Error::Runtime(com::err::ObjectRequired, "Form");
    m_controls.push_back(std::move(control));
    Changed();
}

// Raises Activate even if the form is already the active one, unlike UserActivate.
void Form::Show() {
    const com::KeepAlive alive(this);
    m_loaded = true;
    SetVisible(true);
    if (!m_modal) ShownModeless()(com::Ptr<Form>(this));
    BecomeActive();
}

Signal<com::Ptr<Form>>& Form::ShownModeless() {
    static Signal<com::Ptr<Form>> shown;
    return shown;
}

void Form::ShowModal(com::Ptr<com::Unknown> owner) {
    if (m_modal) throw com::Error(FormAlreadyDisplayed, "Form", "Form already displayed; can't show modally");
    // Fetched before any state changes, so failing for want of a driver leaves the form as it was.
    UserDriver& driver = RequireUserDriver("the modal form '" + m_caption + "'");
    const com::KeepAlive alive(this);  // the person may unload it and its holder release it
    m_owner = std::move(owner);
    // Must precede Show, which would otherwise announce the form through ShownModeless.
    m_modal = true;
    Show();
    try {
        driver.RunModal(*this);
    } catch (...) {
        EndModal();
        throw;
    }
    // Read before EndModal, which hides the form and would mask a driver that returned too early.
    const bool stillShown = Visible();
    EndModal();
    if (stillShown)
        throw com::Error::Runtime(com::err::InvalidArgument, "Form",
                                  "the user driver returned while the modal form '" + m_caption + "' was still shown");
}

void Form::EndModal() {
    Hide();
    m_modal = false;
    m_owner.Reset();
}

void Form::Hide() {
    StopBeingActive();
    SetVisible(false);
}

bool Form::Unload(UnloadMode mode) {
    // A form that is already unloaded raises no events and counts as a success.
    if (!m_loaded) return true;
    const com::KeepAlive alive(this);  // a handler may release the form's last holder
    bool cancel = false;
    QueryUnload(cancel, mode);
    if (cancel) return false;
    // Raised only after QueryUnload let the unload pass. The form is still loaded and shown here,
    // so a cancel has nothing to undo.
    Unloading(cancel);
    if (cancel) return false;
    m_loaded = false;
    Hide();
    return true;
}

com::Ptr<CommandButton> Form::FindButton(bool (CommandButton::*role)() const) const {
    std::vector<com::Ptr<CommandButton>> buttons;
    CollectButtons(m_controls, buttons);
    // The first match wins; a disabled or hidden button is passed over in favour of a later one
    // with the same role.
    for (const com::Ptr<CommandButton>& button : buttons)
        if (((*button).*role)() && button->Enabled() && button->Visible()) return button;
    return {};
}

void Form::UserPressEnter() {
    const com::KeepAlive alive(this);
    if (com::Ptr<CommandButton> button = FindButton(&CommandButton::Default)) button->UserClick();
}

void Form::UserPressEscape() {
    const com::KeepAlive alive(this);
    if (com::Ptr<CommandButton> button = FindButton(&CommandButton::Cancel)) button->UserClick();
}

const com::DispatchTable<Form>& Form::Members() {
    static const com::DispatchTable<Form> table{
        com::Get(com::DISPID_VALUE, "Caption", &Form::Caption),
        com::Let(com::DISPID_VALUE, "Caption", &Form::SetCaption),
        com::Method(1, "Show", &Form::Show),
        com::Method(2, "ShowModal", &Form::ShowModalMember),
        com::Method(3, "Hide", &Form::Hide),
        com::Method(4, "Unload", &Form::UnloadMember),
        com::Get(5, "Visible", AsMemberOf<Form>(&Control::Visible)),
        com::Get(6, "Left", AsMemberOf<Form>(&Control::Left)),
        com::Let(6, "Left", AsMemberOf<Form>(&Control::SetLeft)),
        com::Get(7, "Top", AsMemberOf<Form>(&Control::Top)),
        com::Let(7, "Top", AsMemberOf<Form>(&Control::SetTop)),
        com::Get(8, "Width", AsMemberOf<Form>(&Control::Width)),
        com::Let(8, "Width", AsMemberOf<Form>(&Control::SetWidth)),
        com::Get(9, "Height", AsMemberOf<Form>(&Control::Height)),
        com::Let(9, "Height", AsMemberOf<Form>(&Control::SetHeight)),
    };
    return table;
}

}  // namespace controls
