#pragma once
// frmFind: the modal Find dialog of the report viewer. Find Next with a text, or Cancel, hides it
// and so ends its modal show; the flags say which one the person pressed. A new dialog starts with
// an empty text and both flags False.

#include "Wiring.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/TextBox.h"

namespace Pageview {

class frmFind final : public com::Object<frmFind> {
public:
    frmFind();

    void ShowModal();  // returns once the person pressed Find Next or Cancel

    bool FindPressed() const { return m_findPressed; }
    bool CancelPressed() const { return m_cancelPressed; }
    std::string SearchText() const;

    const com::Ptr<controls::Form>& Form() const { return m_form; }

private:
    void Layout();
    void Connect();
    void btnFind_Click();
    void btnCancel_Click();
    void Form_Activate();
    void Form_QueryUnload(bool& cancel, controls::UnloadMode mode);

    com::Ptr<controls::Form> m_form = com::Make<controls::Form>("Find");
    com::Ptr<controls::Label> m_lblFind = com::Make<controls::Label>("Find What:");
    com::Ptr<controls::TextBox> m_txtSearchData = com::Make<controls::TextBox>();
    com::Ptr<controls::CommandButton> m_btnFind = com::Make<controls::CommandButton>("Find Next");
    com::Ptr<controls::CommandButton> m_btnCancel = com::Make<controls::CommandButton>("Cancel");
    bool m_findPressed = false;
    bool m_cancelPressed = false;
    Wiring m_wiring;  // last, so the handlers go before the controls
};

}  // namespace Pageview
