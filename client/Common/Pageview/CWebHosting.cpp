/*
 * Owns the viewer window and its command object and ties them together for the host. ShowURL and
 * UseURL both lead to OpenWindow, which creates what is missing and initialises both with the
 * stored values. The command object refers back to this one, a reference cycle that lasts until
 * UnInit, reached from the host or from the closing window through DoClose, breaks it.
 */
#include "CWebHosting.h"

#include "com/KeepAlive.h"

#include "OxCliCmn/Guard.h"

namespace Pageview {

namespace Sites = OxCliCmn::Sites;

void CWebHosting::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                       com::Ptr<ox::MainWindow> pMainWindow, std::string strHelpFileName, std::string strTargetURL,
                       int32_t hwndParentWindow) {
    OxCliCmn::Guard(m_session, Sites::cWebHosting::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        m_helpFileName = std::move(strHelpFileName);
        m_targetURL = std::move(strTargetURL);
        m_hwndParent = hwndParentWindow;
    });
}

void CWebHosting::UnInit() {
    const com::KeepAlive alive(this);  // the command object may hold the last reference
    OxCliCmn::Guard(m_session, Sites::cWebHosting::UnInit, [&] {
        // The form lets go of the command object first, so unloading it does not call back here.
        if (m_window) m_window->UnInit();
        // Makes the command object drop the browser before the window that holds it is unloaded.
        if (m_commands) m_commands->UnInit();
        if (m_window) m_window->Unload();
        m_window.Reset();
        // Ends this side of the cycle with the command object, which keeps its own reference here.
        m_commands.Reset();
        m_mainWindow.Reset();
        m_server.Reset();
        m_session.Reset();
    });
}

void CWebHosting::ShowURL() {
    OxCliCmn::Guard(m_session, Sites::cWebHosting::ShowURL, [&] { OpenWindow(); });
}

void CWebHosting::UseURL(std::string strTargetURL) {
    OxCliCmn::Guard(m_session, Sites::cWebHosting::UseURL, [&] {
        // Stored before the window test, so OpenWindow and any later ShowURL use the new address.
        m_targetURL = std::move(strTargetURL);
        if (!m_window) return OpenWindow();
        m_window->UseURL(m_targetURL);
        m_window->Show();
    });
}

// Also runs on a window that is already open: ShowURL then reuses both objects and navigates
// again.
void CWebHosting::OpenWindow() {
    if (!m_window) m_window = com::Make<frmPageview>();
    // Must exist before the window's Init, which takes it as the target of the menus.
    if (!m_commands) m_commands = com::Make<CPageview>();
    m_window->Init(m_session, m_server, m_mainWindow, m_targetURL, m_helpFileName, m_commands, m_hwndParent);
    m_window->SetCaptionString(m_caption);
    // Needs the window first, since the browser comes from it.
    m_commands->Init(m_session, m_server, m_mainWindow, m_window->WebBrowserControl(), com::Ptr<ICWebHosting>(this),
                     m_hwndParent);
    m_window->Show();
}

const com::DispatchTable<CWebHosting>& CWebHosting::Members() {
    static const com::DispatchTable<CWebHosting> table{
        com::Method(1, "Init", &CWebHosting::Init),
        com::Method(2, "UnInit", &CWebHosting::UnInit),
        com::Method(3, "ShowURL", &CWebHosting::ShowURL),
        com::Let(4, "CaptionString", &CWebHosting::SetCaptionString),
        com::Method(5, "UseURL", &CWebHosting::UseURL),
    };
    return table;
}

}  // namespace Pageview
