/*
 * Runs one dialog after another through a single FrameWindow member, replaced at the start of each
 * ShowDialog, and passes button queries to ButtonFlags. The window outlives the call, so Window
 * can hand it out afterwards.
 */
#include "Formwork/CFrameworkDlg.h"

#include "Formwork/TypeLibrary.h"
#include "com/KeepAlive.h"
#include "com/Registry.h"

namespace Formwork {

namespace {
const com::ClassRegistration registration({"Formwork.CFrameworkDlg", CFrameworkDlg::CLSID, ICFrameworkDlg::IID,
                                           kTypeLibrary, true, com::FactoryOf<CFrameworkDlg>()});
}  // namespace

const com::DispatchTable<CFrameworkDlg>& CFrameworkDlg::Members() {
    static const com::DispatchTable<CFrameworkDlg> table{
        com::Method(1, "ShowDialog", &CFrameworkDlg::ShowDialog),
        com::Get(2, "Window", &CFrameworkDlg::Window),
        com::Method(3, "ButtonClicked", &CFrameworkDlg::ButtonClicked),
    };
    return table;
}

void CFrameworkDlg::ShowDialog(com::Ptr<ox::Session> pOXSession, com::Ptr<ox::Server> pOXServer,
                               com::Ptr<ox::Node> pOXNode, com::Ptr<com::Unknown> pSubObject,
                               com::Ptr<ox::MainWindow> pOXMainWindow, std::string strProgId, bool bReadonly,
                               std::string strTitle, std::optional<com::Variant> Width,
                               std::optional<com::Variant> Height) {
    const com::KeepAlive alive(this);  // the host may let go of it while the control starts
    m_window.Close();
    m_window = FrameWindow(pOXMainWindow);
    try {
        // The request is filled by position: bReadonly goes last here, although it stands before
        // strTitle in the parameters.
        m_window.Load({pOXSession, pOXServer, pOXNode, pSubObject, std::move(strProgId), std::move(strTitle),
                       std::move(Width), std::move(Height), bReadonly});
        m_window.Window()->Show();
        m_buttons.ReadAnswers(*m_window.Values());
    } catch (...) {
        // m_buttons needs no such reset. ReadAnswers is the last step and changes the flags only
        // when it succeeds, so after a failure ButtonClicked still answers from the dialog before.
        m_window = FrameWindow();  // a failed dialog keeps no window
        throw;
    }
}

bool CFrameworkDlg::ButtonClicked(int32_t lIndex) const { return m_buttons.Clicked(lIndex); }

}  // namespace Formwork
