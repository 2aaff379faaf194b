/*
 * Runs the viewer window: a form with three menus above a browser that fills it. A menu click goes
 * through a guarded handler to a table of member functions, which pass the work to the command
 * object given in Init. The first Show enters the window in a shared list and restores its place;
 * unloading stores the place, leaves the list and asks the command object to close the viewer.
 * When the host closes first, UnInit must run before Unload so that this last call is skipped.
 */
#include "frmPageview.h"

#include "ProgramIcon.h"
#include "ViewerTexts.h"

#include "OxCliCmn/FormPlacement.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "com/KeepAlive.h"

#include <algorithm>
#include <array>

namespace Pageview {

namespace {
namespace Sites = OxCliCmn::Sites;

// The open viewer windows; the viewer runs on one user-interface thread.
std::vector<frmPageview*>& Opened() {
    // Plain pointers that own nothing. The destructor and the unload handler remove their window,
    // so no entry outlives its object.
    static std::vector<frmPageview*> windows;
    return windows;
}

// What each menu item does, by item index.
using Command = void (frmPageview::*)();
// N comes from the table, so the range check follows its size: with three items, index 3 throws.
// The negative test precedes the cast, which would turn -1 into a huge number.
template <std::size_t N>
void RunItem(frmPageview& form, const std::array<Command, N>& items, int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw com::Error::Runtime(com::err::SubscriptOutOfRange, "frmPageview");
    (form.*items[static_cast<std::size_t>(index)])();
}
}  // namespace

frmPageview::frmPageview()
    : m_form(com::Make<controls::Form>(std::string(kViewerTitle))),
      m_vsMain(com::Make<controls::ElasticFrame>()),
      m_ctlWebBrowser(com::Make<controls::WebBrowser>()),
      m_mnuFile(com::Make<controls::Menu>("&File", "mnuFileItem",
                                          std::vector<std::string>{"Save &As", "&Print", "&Close"})),
      m_mnuEdit(com::Make<controls::Menu>("&Edit", "mnuCopyItem",
                                          std::vector<std::string>{"&Copy", "Select &All", "&Find (on this page)..."})),
      m_mnuHelp(com::Make<controls::Menu>("&Help", "mnuHelpItem", std::vector<std::string>{"&Contents"})) {
    // Handlers are connected after the layout, so the moves and additions made there run none of
    // them.
    Layout();
    Connect();
}

// Covers a window that is released without having been unloaded.
frmPageview::~frmPageview() { Forget(); }

// Returns counted references in a copy of the list, so a caller can go through it while windows
// close and remove themselves.
std::vector<com::Ptr<frmPageview>> frmPageview::OpenWindows() {
    return {Opened().begin(), Opened().end()};
}

// Does nothing when the window is not listed, so the unload handler and the destructor can both
// call it.
void frmPageview::Forget() { std::erase(Opened(), this); }

void frmPageview::Layout() {
    m_form->SetName("frmPageview");
    m_form->Move(0, 0, 8235, 8070);
    m_form->SetIcon(ProgramIcon());
    m_form->SetStartUp(controls::StartUpPosition::CenterScreen);
    m_mnuFile->SetName("mnuFile");
    m_mnuEdit->SetName("mnuEdit");
    m_mnuHelp->SetName("mnuHelp");
    for (const com::Ptr<controls::Menu>& menu : {m_mnuFile, m_mnuEdit, m_mnuHelp}) m_form->Add(menu);
    m_vsMain->SetName("vsMain");
    m_vsMain->Move(0, 0, 8235, 8070);
    m_vsMain->SetChildSpacing(45);  // the browser at 45,45, 8145 x 7980, following the frame's size
    m_ctlWebBrowser->SetName("ctlWebBrowser");
    m_vsMain->Add(m_ctlWebBrowser);
    m_form->Add(m_vsMain);
}

void frmPageview::Connect() {
    m_wiring.Connect(m_mnuFile, &controls::Menu::Click, [this](int16_t index) { mnuFileItem_Click(index); });
    m_wiring.Connect(m_mnuEdit, &controls::Menu::Click, [this](int16_t index) { mnuCopyItem_Click(index); });
    m_wiring.Connect(m_mnuHelp, &controls::Menu::Click, [this](int16_t index) { mnuHelpItem_Click(index); });
    // The cancel argument is ignored: this handler does not veto a close.
    m_wiring.Connect(m_form, &controls::Form::Unloading, [this](bool&) { Form_Unload(); });
    // The cast is needed because Changed is a member of the base Control, and Connect must deduce
    // one control type from both arguments.
    m_wiring.Connect(com::Ptr<controls::Control>(m_form), &controls::Control::Changed, [this] { Form_Resize(); });
}

void frmPageview::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                       com::Ptr<ox::MainWindow> pMainWindow, std::string strTargetURL, std::string strHelpFileName,
                       com::Ptr<ICPageview> pCommands, int32_t hwndParentForm) {
    OxCliCmn::Guard(m_session, Sites::frmPageview::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        m_helpFileName = std::move(strHelpFileName);
        m_commands = std::move(pCommands);
        m_hwndParent = hwndParentForm;
        // Comes last, so the session, commands and help name are in place before the page starts
        // to load.
        Navigate(strTargetURL);
    });
}

void frmPageview::UseURL(std::string strTargetURL) {
    OxCliCmn::Guard(m_session, Sites::frmPageview::UseURL, [&] { Navigate(strTargetURL); });
}

void frmPageview::UnInit() {
    OxCliCmn::Guard(m_session, Sites::frmPageview::UnInit, [&] {
        KeepPlace();  // while the host's store is still at hand: the host closing closes the window
        m_session.Reset();
        m_server.Reset();
        m_mainWindow.Reset();
        // An empty command pointer tells Form_Unload that the host is already closing the viewer.
        m_commands.Reset();
    });
}

void frmPageview::Navigate(const std::string& url) {
    com::CallMethod(WebBrowserControl(), "Navigate", {com::Variant(url)});
}

void frmPageview::SetCaptionString(std::string value) { m_form->SetCaption(std::move(value)); }

// Handed out as a plain Unknown, since the command object calls the browser by member name.
com::Ptr<com::Unknown> frmPageview::WebBrowserControl() const { return m_ctlWebBrowser; }

// The window opens where the person left it in an earlier run.
void frmPageview::Show() {
    // Restores the place just when the window is not listed yet, so a second Show from UseURL
    // leaves an open window where the person has moved it. After an unload the window is off the
    // list, and the next Show restores again.
    if (std::find(Opened().begin(), Opened().end(), this) == Opened().end()) {
        Opened().push_back(this);
        OxCliCmn::RestorePlacement(*m_form, m_mainWindow, m_session);
    }
    m_form->Show();
}

void frmPageview::KeepPlace() {
    // A hidden form is skipped, so a window that was never shown does not overwrite the stored
    // place.
    if (m_form->Visible()) OxCliCmn::KeepPlacement(*m_form, m_mainWindow, m_session);
}

void frmPageview::Unload() {
    const com::Ptr<controls::Form> form = m_form;  // the unload handler may release this object
    form->Unload();
}

// Each menu command may end with the host closing the viewer and letting go of this window.
void frmPageview::mnuFileItem_Click(int16_t index) {
    // The order must match the captions given to the menu in the constructor: index 0 is Save As,
    // 1 Print and 2 Close. Reordering one list alone makes an item run the wrong command.
    static constexpr std::array<Command, 3> kItems{&frmPageview::SaveAs, &frmPageview::Print, &frmPageview::Close};
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::frmPageview::mnuFileItem_Click, [&] { RunItem(*this, kItems, index); });
}

void frmPageview::mnuCopyItem_Click(int16_t index) {
    // Same pairing with the Edit captions: Copy, Select All, Find.
    static constexpr std::array<Command, 3> kItems{&frmPageview::Copy, &frmPageview::SelectAll, &frmPageview::Find};
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::frmPageview::mnuCopyItem_Click, [&] { RunItem(*this, kItems, index); });
}

void frmPageview::mnuHelpItem_Click(int16_t index) {
    static constexpr std::array<Command, 1> kItems{&frmPageview::Contents};
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::frmPageview::mnuHelplItem_Click, [&] { RunItem(*this, kItems, index); });
}

// UnInit can clear m_commands while a command is running, for example during Find's modal dialog;
// the held reference lasts until the call returns.
void frmPageview::SaveAs() { OxCliCmn::Required(com::Hold(m_commands))->SaveAs(); }
void frmPageview::Print() { OxCliCmn::Required(com::Hold(m_commands))->DoPrint(); }
// Takes the same route as the close box: Form_Unload stores the place and then calls DoClose.
void frmPageview::Close() { Unload(); }
void frmPageview::Copy() { OxCliCmn::Required(com::Hold(m_commands))->Copy(); }
void frmPageview::SelectAll() { OxCliCmn::Required(com::Hold(m_commands))->SelectAll(); }
void frmPageview::Find() { OxCliCmn::Required(com::Hold(m_commands))->FindData(); }
// An empty name is passed on as it is, and the command object then picks its default topic.
void frmPageview::Contents() { OxCliCmn::Required(com::Hold(m_commands))->Contents(m_helpFileName); }

// vsMain covers the form, so the browser follows the window's size when the person resizes it.
void frmPageview::Form_Resize() {
    // A change that leaves the size alone, such as a new caption, needs no move.
    if (m_vsMain->Width() == m_form->Width() && m_vsMain->Height() == m_form->Height()) return;
    m_vsMain->Move(0, 0, m_form->Width(), m_form->Height());
}

void frmPageview::Form_Unload() {
    // Must precede DoClose, which leads to UnInit and so clears the session and main window that
    // the placement is stored with.
    KeepPlace();
    // Off the list before the host's objects are torn down, so OpenWindows no longer reports a
    // window that is closing.
    Forget();
    if (!m_commands) return;
    const com::Ptr<ICPageview> commands = m_commands;  // DoClose makes the form let go of it
    commands->DoClose();
}

}  // namespace Pageview
