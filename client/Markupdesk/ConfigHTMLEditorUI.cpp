/*
 * Registers a control whose one method runs the modal path dialog for a host. A call gives the
 * current path to the dialog's Init, blocks in ShowModal and then copies out both results. The
 * dialog object is made on the first call and used again later, which works because Init clears
 * its results each time.
 */
#include "Markupdesk/ConfigHTMLEditorUI.h"

#include "Markupdesk/Library.h"

#include "com/KeepAlive.h"
#include "com/Registry.h"

namespace Markupdesk {

namespace {
const com::ClassRegistration registration({"Markupdesk.ConfigHTMLEditorUI", ConfigHTMLEditorUI::CLSID,
                                           IConfigHTMLEditorUI::IID, kTypeLibrary, true,
                                           com::FactoryOf<ConfigHTMLEditorUI>(), ConfigHTMLEditorUI::EventsIID});
}  // namespace

ConfigHTMLEditorUI::ConfigHTMLEditorUI()
    : m_elcForm(com::Make<controls::ElasticFrame>()), m_lblInfo(com::Make<controls::Label>("Config HTML Editor UI")) {
    SetName("ConfigHTMLEditorUI");
    Move(0, 0, 4800, 3600);
    m_elcForm->SetName("elcForm");
    m_elcForm->Move(0, 0, 4800, 3600);
    m_lblInfo->SetName("lblInfo");
    m_elcForm->Add(m_lblInfo);
}

const com::DispatchTable<ConfigHTMLEditorUI>& ConfigHTMLEditorUI::Members() {
    static const com::DispatchTable<ConfigHTMLEditorUI> table{
        com::Method(1, "ConfigureHTMLEditor", &ConfigHTMLEditorUI::ConfigureHTMLEditor),
    };
    return table;
}

com::Ptr<ConfigHTMLEditor> ConfigHTMLEditorUI::Dialog() {
    if (!m_dialog) m_dialog = com::Make<ConfigHTMLEditor>();
    return m_dialog;
}

void ConfigHTMLEditorUI::ConfigureHTMLEditor(const std::string& strCurrentEditor,
                                             const std::string& strCurrentEditorName, std::string& strNewEditor,
                                             std::string& strNewEditorName) {
    const com::KeepAlive alive(this);  // the host may let go of it while the dialog is up
    // Declared after alive, so this reference is let go first, while the control is still held.
    const com::Ptr<ConfigHTMLEditor> dialog = Dialog();
    dialog->Init(strCurrentEditor, strCurrentEditorName);
    dialog->Form()->ShowModal();
    // An exception from the steps above skips both assignments, so the caller's strings then keep
    // what they held.
    strNewEditor = dialog->NewEditor();
    strNewEditorName = dialog->NewEditorName();
}

}  // namespace Markupdesk
