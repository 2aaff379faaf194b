#pragma once
// CWebHosting: what a host creates to show a report. It keeps the host's objects, the help file
// name, the address and the caption, and makes the viewer window and its command object on first
// use. Closing the window uninitialises it; the host calls Init and ShowURL again to reopen.

#include "CPageview.h"
#include "ICWebHosting.h"
#include "ServerReference.h"
#include "frmPageview.h"

namespace Pageview {

class CWebHosting final : public com::Object<CWebHosting, ICWebHosting> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7500D543-FAB5-11D3-92AD-00C04F8F3914}");

    // Stores all six and shows nothing. The parent window handle is only passed on.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              std::string strHelpFileName, std::string strTargetURL, int32_t hwndParentWindow) override;
    // Closes the window and drops every object; address, help file name, caption and handle stay.
    void UnInit() override;
    // Shows the window on the address with the caption (empty when none was set).
    void ShowURL() override;
    void SetCaptionString(std::string value) override { m_caption = std::move(value); }
    // Shows the new address in the open window, caption unchanged; opens the window as ShowURL
    // does when it is not open.
    void UseURL(std::string strTargetURL) override;

    static const com::DispatchTable<CWebHosting>& Members();

private:
    void OpenWindow();

    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Session> m_session;
    std::string m_helpFileName;
    std::string m_targetURL;
    int32_t m_hwndParent = 0;
    std::string m_caption;
    com::Ptr<frmPageview> m_window;
    com::Ptr<CPageview> m_commands;
    ServerReference m_serverReference;  // keeps the program running
};

}  // namespace Pageview
