#pragma once
// CPageview: the commands of the report viewer window (save, print, copy, select all, find, help,
// close), carried out on the window's browser. The browser commands ignore their failures; Find,
// Contents and DoClose pass theirs to the caller.

#include "ICPageview.h"
#include "ServerReference.h"

namespace Pageview {

class CPageview final : public com::Object<CPageview, ICPageview> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{73C0341E-FA94-11D3-92AD-00C04F8F3914}");

    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              com::Ptr<com::Unknown> pBrowser, com::Ptr<ICWebHosting> pWebHosting, int32_t pHwnd) override;
    void UnInit() override;  // keeps the owning CWebHosting, which DoClose still needs
    void DoPrint() override;
    void SaveAs() override;
    void Copy() override;
    void SelectAll() override;
    // Finds the Find dialog's text on the page, one match per Find Next.
    void FindData() override;
    // Shows the topic (or "how_to_use_this_help.htm") of the help file next to the program.
    void Contents(std::string strHelpFileName) override;
    void DoClose() override;  // uninitialises the owning CWebHosting, which closes the window

    static const com::DispatchTable<CPageview>& Members();

private:
    void ExecIgnoringFailures(int32_t command);

    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Session> m_session;
    com::Ptr<com::Unknown> m_browser;
    com::Ptr<ICWebHosting> m_webHosting;
    int32_t m_hwnd = 0;
    ServerReference m_serverReference;  // keeps the program running
};

}  // namespace Pageview
