/*
 * Builds a fixed-size dialog in its constructor and reports the user's choice through two flags.
 * The buttons hide the form instead of unloading it, which ends ShowModal and leaves the text
 * readable, so the caller can show the same dialog again for the next match.
 */
#include "frmFind.h"

#include "OxCliCmn/LocaleFont.h"

namespace Pageview {

namespace {
constexpr int32_t kFontSize = 8;

struct Placement {
    std::string_view name;
    // A twip is 1/1440 inch, so the form's width of 5865 is 391 pixels at 96 dpi.
    float left, top, width, height;  // twips
};
constexpr Placement kFormSize{"frmFind", 0, 0, 5865, 1080};
constexpr Placement kLblFind{"lblFind", 120, 120, 855, 255};
constexpr Placement kTxtSearchData{"txtSearchData", 1080, 120, 3135, 285};
constexpr Placement kBtnFind{"btnFind", 4560, 120, 1215, 375};
constexpr Placement kBtnCancel{"btnCancel", 4560, 600, 1215, 375};

void Place(controls::Control& control, const Placement& placement) {
    control.SetName(std::string(placement.name));
    control.Move(placement.left, placement.top, placement.width, placement.height);
}
}  // namespace

frmFind::frmFind() {
    Layout();
    Connect();
    for (const com::Ptr<controls::Font>& font :
         {m_btnCancel->Font(), m_btnFind->Font(), m_lblFind->Font(), m_txtSearchData->Font()})
        OxCliCmn::ApplyLocaleFont(font, kFontSize);
}

void frmFind::Layout() {
    Place(*m_form, kFormSize);
    m_form->SetName("frmFind");
    m_form->SetBorder(controls::BorderStyle::FixedDialog);
    m_form->SetMinButton(false);
    m_form->SetMaxButton(false);
    m_form->SetShowInTaskbar(false);
    m_form->SetStartUp(controls::StartUpPosition::CenterOwner);
    Place(*m_lblFind, kLblFind);
    Place(*m_txtSearchData, kTxtSearchData);
    Place(*m_btnFind, kBtnFind);
    Place(*m_btnCancel, kBtnCancel);
    // Enter in the text box acts as Find Next.
    m_btnFind->SetDefault(true);
    m_btnCancel->SetCancel(true);  // Esc
    // The list type is spelled out because the four pointers have different control types and need
    // converting to the common base.
    for (const com::Ptr<controls::Control>& control : std::initializer_list<com::Ptr<controls::Control>>{
             m_lblFind, m_txtSearchData, m_btnFind, m_btnCancel})
        m_form->Add(control);
}

void frmFind::Connect() {
    m_wiring.Connect(m_btnFind, &controls::CommandButton::Click, [this] { btnFind_Click(); });
    m_wiring.Connect(m_btnCancel, &controls::CommandButton::Click, [this] { btnCancel_Click(); });
    m_wiring.Connect(m_form, &controls::Form::Activate, [this] { Form_Activate(); });
    m_wiring.Connect(m_form, &controls::Form::QueryUnload,
                     [this](bool& cancel, controls::UnloadMode mode) { Form_QueryUnload(cancel, mode); });
}

void frmFind::ShowModal() { m_form->ShowModal(); }

std::string frmFind::SearchText() const { return m_txtSearchData->Text(); }

void frmFind::btnFind_Click() {
    // With no text the dialog stays up and the flags keep their values, so FindData never gets an
    // empty search from this button.
    if (m_txtSearchData->Text().empty()) return;
    m_findPressed = true;
    // Both handlers write both flags, because the dialog is reused and a stale value would
    // misreport the next choice.
    m_cancelPressed = false;
    m_form->Hide();
}

void frmFind::btnCancel_Click() {
    m_findPressed = false;
    m_cancelPressed = true;
    m_form->Hide();
}

// Puts the cursor in the text box whenever the dialog is activated, including when it is shown
// again after a match.
void frmFind::Form_Activate() { m_txtSearchData->SetFocus(); }

// The close box means Cancel: the dialog stays loaded so that its flags and text stay readable.
void frmFind::Form_QueryUnload(bool& cancel, controls::UnloadMode mode) {
    // Unloads from other causes go ahead; vetoing them too could keep the form from being taken
    // down.
    if (mode != controls::UnloadMode::FormControlMenu) return;
    cancel = true;
    btnCancel_Click();
}

}  // namespace Pageview
