/*
 * Shows a control in a modal dialog and keeps only the button answers once it ends. Both public
 * show methods pack their arguments into a DialogRequest and go through Show, which owns the frame
 * for the length of one call. ButtonClicked then reads the flags that Show left behind.
 */
#include "Formwork/CModalFrameworkDlg.h"

#include "Formwork/FrameWindow.h"
#include "Formwork/TypeLibrary.h"
#include "com/KeepAlive.h"
#include "com/Registry.h"

namespace Formwork {

namespace {
const com::ClassRegistration registration({"Formwork.CModalFrameworkDlg", CModalFrameworkDlg::CLSID,
                                           ICModalFrameworkDlg::IID, kTypeLibrary, true,
                                           com::FactoryOf<CModalFrameworkDlg>()});
}  // namespace

const com::DispatchTable<CModalFrameworkDlg>& CModalFrameworkDlg::Members() {
    // The ids are what late-bound callers may hold, so they stay with their names:
    // ShowModalDialogEx has 3, after ButtonClicked.
    static const com::DispatchTable<CModalFrameworkDlg> table{
        com::Method(1, "ShowModalDialog", &CModalFrameworkDlg::ShowModalDialog),
        com::Method(2, "ButtonClicked", &CModalFrameworkDlg::ButtonClicked),
        com::Method(3, "ShowModalDialogEx", &CModalFrameworkDlg::ShowModalDialogEx),
    };
    return table;
}

void CModalFrameworkDlg::ShowModalDialog(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer,
                                         com::Ptr<ox::Node> pOXNode, com::Ptr<com::Unknown> pSubObject,
                                         com::Ptr<ox::MainWindow> pOXMainWindow, std::string strProgId,
                                         std::string strTitle, std::optional<com::Variant> Width,
                                         std::optional<com::Variant> Height) {
    // The closing false is the read-only field of the request, the one thing in which this differs
    // from ShowModalDialogEx.
    Show(pOXMainWindow, {pOXSession, pOXServer, pOXNode, pSubObject, std::move(strProgId), std::move(strTitle),
                         std::move(Width), std::move(Height), false});
}

void CModalFrameworkDlg::ShowModalDialogEx(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer,
                                           com::Ptr<ox::Node> pOXNode, com::Ptr<com::Unknown> pSubObject,
                                           com::Ptr<ox::MainWindow> pOXMainWindow, std::string strProgId,
                                           bool bReadonly, std::string strTitle, std::optional<com::Variant> Width,
                                           std::optional<com::Variant> Height) {
    Show(pOXMainWindow, {pOXSession, pOXServer, pOXNode, pSubObject, std::move(strProgId), std::move(strTitle),
                         std::move(Width), std::move(Height), bReadonly});
}

// Before the first dialog the flags are all false, so an index of 0 or more gives false.
bool CModalFrameworkDlg::ButtonClicked(int32_t lIndex) const { return m_buttons.Clicked(lIndex); }

// The host may let go of this object while the dialog is up.
void CModalFrameworkDlg::Show(const com::Ptr<ox::MainWindow>& mainWindow, const DialogRequest& request) {
    const com::KeepAlive alive(this);
    // A local frame, unlike the member of CFrameworkDlg: nothing of the window is kept after the
    // call.
    FrameWindow frame(mainWindow);
    frame.Load(request);
    frame.Window()->ShowModal();
    // Read between the end of the modal loop and Close, while the frame still gives out its
    // values. A stored true under MODAL_DIALOG_BUTTON2_CLICKED makes ButtonClicked(1) true.
    m_buttons.ReadAnswers(*frame.Values());
    frame.Close();
}

}  // namespace Formwork
