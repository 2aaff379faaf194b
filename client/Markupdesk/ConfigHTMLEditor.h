#pragma once
// ConfigHTMLEditor: the modal dialog "Select HTML Editor". It shows the current editor's path and
// takes a new one, typed or browsed for; OK accepts it only when it names a readable file.

#include "com/Object.h"
#include "controls/CommandButton.h"
#include "controls/CommonDialog.h"
#include "controls/ElasticFrame.h"
#include "controls/Form.h"
#include "controls/Frame.h"
#include "controls/Label.h"
#include "controls/TextBox.h"

#include <string>

namespace Markupdesk {

class ConfigHTMLEditor final : public com::Object<ConfigHTMLEditor> {
public:
    ConfigHTMLEditor();

    // Starts the dialog afresh for the current editor path; strCurrEditorName is not used.
    void Init(const std::string& strCurrEditor, const std::string& strCurrEditorName);
    const std::string& NewEditor() const { return m_newEditor; }          // empty unless OK was accepted
    const std::string& NewEditorName() const { return m_newEditorName; }  // always empty

    const com::Ptr<controls::Form>& Form() const { return m_form; }

    static const com::DispatchTable<ConfigHTMLEditor>& Members();

private:
    void Build();
    void Connect();

    void txtNewPath_Change();
    void btnBrowse_Click();
    void btnOk_Click();
    void btnCancel_Click();
    void Form_QueryUnload(bool& cancel, controls::UnloadMode mode);

    com::Ptr<controls::Form> m_form;
    com::Ptr<controls::ElasticFrame> m_elcMain;
    com::Ptr<controls::Label> m_lblInstructionsInfo;
    com::Ptr<controls::Frame> m_frameCurrent;
    com::Ptr<controls::Label> m_lblCurrPathInfo;
    com::Ptr<controls::Label> m_lblCurrPath;
    com::Ptr<controls::Frame> m_frameNew;
    com::Ptr<controls::Label> m_lblNewPathInfo;
    com::Ptr<controls::TextBox> m_txtNewPath;
    com::Ptr<controls::CommandButton> m_btnBrowse;
    com::Ptr<controls::CommandButton> m_btnOk;
    com::Ptr<controls::CommandButton> m_btnCancel;
    com::Ptr<controls::CommonDialog> m_dlgCommon;  // no control of the form: it is never seen

    std::string m_newEditor;
    std::string m_newEditorName;
    bool m_hasCurrentEditor = false;
};

}  // namespace Markupdesk
