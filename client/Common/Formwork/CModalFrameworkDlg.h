#pragma once
// CModalFrameworkDlg: asks the host's main window to show a dialog around a control named by its
// ProgID, modally, and keeps which buttons the dialog's user clicked.

#include "Formwork/ButtonFlags.h"
#include "Formwork/DialogRequest.h"
#include "interfaces/MainWindow.h"
#include "com/Object.h"

#include <optional>
#include <string>

namespace Formwork {

// The default interface _CModalFrameworkDlg.
class ICModalFrameworkDlg : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{758C111E-3240-11D2-8905-006097B58A00}");
};

class CModalFrameworkDlg final : public com::Object<CModalFrameworkDlg, ICModalFrameworkDlg> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{3FE04877-1DAF-11D2-9F69-0060979CED75}");

    // Returns when the dialog is closed; shows the control writable.
    void ShowModalDialog(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer, com::Ptr<ox::Node> pOXNode,
                         com::Ptr<com::Unknown> pSubObject, com::Ptr<ox::MainWindow> pOXMainWindow,
                         std::string strProgId, std::string strTitle, std::optional<com::Variant> Width = std::nullopt,
                         std::optional<com::Variant> Height = std::nullopt);
    bool ButtonClicked(int32_t lIndex) const;  // see ButtonFlags::Clicked
    void ShowModalDialogEx(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer,
                           com::Ptr<ox::Node> pOXNode, com::Ptr<com::Unknown> pSubObject,
                           com::Ptr<ox::MainWindow> pOXMainWindow, std::string strProgId, bool bReadonly,
                           std::string strTitle, std::optional<com::Variant> Width = std::nullopt,
                           std::optional<com::Variant> Height = std::nullopt);

    static const com::DispatchTable<CModalFrameworkDlg>& Members();

private:
    void Show(const com::Ptr<ox::MainWindow>& mainWindow, const DialogRequest& request);

    ButtonFlags m_buttons{"Formwork.CModalFrameworkDlg"};
};

}  // namespace Formwork
