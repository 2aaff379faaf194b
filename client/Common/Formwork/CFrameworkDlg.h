#pragma once
// CFrameworkDlg: asks the host's main window to show a dialog around a control named by its
// ProgID in a window that stays with the object until its next dialog or its end.

#include "Formwork/ButtonFlags.h"
#include "Formwork/FrameWindow.h"
#include "com/Object.h"

#include <optional>
#include <string>

namespace Formwork {

// The default interface _CFrameworkDlg.
class ICFrameworkDlg : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{CEF86902-6850-11D2-8938-006097B58A00}");
};

class CFrameworkDlg final : public com::Object<CFrameworkDlg, ICFrameworkDlg> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{CEF86903-6850-11D2-8938-006097B58A00}");

    // Lets the window of the last dialog go, then shows this one modelessly.
    void ShowDialog(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer, com::Ptr<ox::Node> pOXNode,
                    com::Ptr<com::Unknown> pSubObject, com::Ptr<ox::MainWindow> pOXMainWindow, std::string strProgId,
                    bool bReadonly, std::string strTitle, std::optional<com::Variant> Width = std::nullopt,
                    std::optional<com::Variant> Height = std::nullopt);
    com::Ptr<ox::MainWindow> Window() const { return m_window.Window(); }  // none before the first dialog
    bool ButtonClicked(int32_t lIndex) const;  // see ButtonFlags::Clicked

    static const com::DispatchTable<CFrameworkDlg>& Members();

private:
    FrameWindow m_window;
    ButtonFlags m_buttons{"Formwork.CFrameworkDlg"};
};

}  // namespace Formwork
