#pragma once
// ConfigHTMLEditorUI: lets the user choose the outside HTML editor program in the modal dialog
// ConfigHTMLEditor, one instance of which it keeps for its lifetime. As a control on a host's form
// it is 4800x3600 twips and shows its elastic frame with one label.

#include "Markupdesk/ConfigHTMLEditor.h"

#include "com/Object.h"
#include "controls/ElasticFrame.h"
#include "controls/Label.h"

#include <string>
#include <vector>

namespace Markupdesk {

// The default interface _ConfigHTMLEditorUI.
class IConfigHTMLEditorUI : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BB124791-9812-11D1-868A-0060979CEDAD}");
};

class ConfigHTMLEditorUI final : public com::Object<ConfigHTMLEditorUI, IConfigHTMLEditorUI, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{BB124792-9812-11D1-868A-0060979CEDAD}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{BB124793-9812-11D1-868A-0060979CEDAD}");  // none

    ConfigHTMLEditorUI();

    // Shows the dialog for the current editor and returns the confirmed path in strNewEditor,
    // empty when the user cancelled; strNewEditorName is always empty. Errors in making or
    // showing the dialog go to the caller.
    void ConfigureHTMLEditor(const std::string& strCurrentEditor, const std::string& strCurrentEditorName,
                             std::string& strNewEditor, std::string& strNewEditorName);

    const com::Ptr<controls::ElasticFrame>& Face() const { return m_elcForm; }
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_elcForm}; }

    static const com::DispatchTable<ConfigHTMLEditorUI>& Members();

private:
    com::Ptr<ConfigHTMLEditor> Dialog();  // made on first use

    com::Ptr<controls::ElasticFrame> m_elcForm;
    com::Ptr<controls::Label> m_lblInfo;
    com::Ptr<ConfigHTMLEditor> m_dialog;
};

}  // namespace Markupdesk
