#pragma once
// frmPageview: the report viewer window: a browser filling the window inside an elastic frame, and
// the menus File (Save As, Print, Close), Edit (Copy, Select All, Find) and Help (Contents), whose
// handlers call the command object. Closing the window while it holds its command object tells
// the command object to close the viewer.

#include "ICPageview.h"
#include "Wiring.h"

#include "controls/ElasticFrame.h"
#include "controls/Form.h"
#include "controls/Menu.h"
#include "controls/WebBrowser.h"

namespace Pageview {

class frmPageview final : public com::Object<frmPageview> {
public:
    frmPageview();
    ~frmPageview() override;

    // The viewer windows shown and not unloaded since, in the order they were shown: where a front
    // end finds them.
    static std::vector<com::Ptr<frmPageview>> OpenWindows();

    // Stores the objects and navigates the browser to strTargetURL.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              std::string strTargetURL, std::string strHelpFileName, com::Ptr<ICPageview> pCommands,
              int32_t hwndParentForm);
    void UseURL(std::string strTargetURL);  // navigates the browser there
    void UnInit();  // drops session, server, main window and command object
    void SetCaptionString(std::string value);
    com::Ptr<com::Unknown> WebBrowserControl() const;  // the browser's automation object

    void Show();    // modeless, no owner
    void Unload();  // as code unloads a form

    // The menu handlers: the item index chooses the command.
    void mnuFileItem_Click(int16_t index);
    void mnuCopyItem_Click(int16_t index);
    void mnuHelpItem_Click(int16_t index);

    const com::Ptr<controls::Form>& Form() const { return m_form; }
    const com::Ptr<controls::WebBrowser>& Browser() const { return m_ctlWebBrowser; }
    const com::Ptr<controls::Menu>& FileMenu() const { return m_mnuFile; }
    const com::Ptr<controls::Menu>& EditMenu() const { return m_mnuEdit; }
    const com::Ptr<controls::Menu>& HelpMenu() const { return m_mnuHelp; }

private:
    void Layout();
    void Connect();
    void Navigate(const std::string& url);
    void SaveAs();
    void Print();
    void Close();
    void Copy();
    void SelectAll();
    void Find();
    void Contents();
    void Form_Resize();
    void Form_Unload();
    void Forget();  // leaves the open windows
    void KeepPlace();  // in the host's store, while the window shows

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::MainWindow> m_mainWindow;
    std::string m_helpFileName;
    com::Ptr<ICPageview> m_commands;
    int32_t m_hwndParent = 0;

    com::Ptr<controls::Form> m_form;
    com::Ptr<controls::ElasticFrame> m_vsMain;
    com::Ptr<controls::WebBrowser> m_ctlWebBrowser;
    com::Ptr<controls::Menu> m_mnuFile;
    com::Ptr<controls::Menu> m_mnuEdit;
    com::Ptr<controls::Menu> m_mnuHelp;
    Wiring m_wiring;  // last, so the handlers go before the controls
};

}  // namespace Pageview
