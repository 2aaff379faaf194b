/*
 * Drives the report page through late-bound automation calls on the browser object received in
 * Init. Print, save, copy and select all share one ExecWB helper that drops COM errors. Find moves
 * a text range through the page body and shows the same modal dialog again after a match. Closing
 * is handed to the hosting object, whose UnInit comes back to this object's UnInit, so code that
 * follows a modal show or a close must expect the members to be empty.
 */
#include "CPageview.h"

#include "ProgramFolder.h"
#include "ViewerTexts.h"
#include "frmFind.h"

#include "OxCliCmn/FormPlacement.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "controls/HtmlHelp.h"
#include "controls/MessageBox.h"
#include "controls/WebBrowser.h"

#include "com/KeepAlive.h"

namespace Pageview {

namespace {
constexpr int32_t kWholeRestOfDocument = 0x3FFFFFFF;  // findText count: forwards to the end
constexpr int32_t kNoMatchFlags = 0;                  // neither case nor whole-word matching
constexpr std::string_view kDefaultTopic = "how_to_use_this_help.htm";
constexpr std::string_view kHelpFile = "deskhelp.chm";
constexpr std::string_view kHelpWindow = "main";

// FindData chains this to get from the browser to its Document and on to the body, with no
// compile-time knowledge of the page's object model.
com::Ptr<com::Unknown> ObjectMember(const com::Ptr<com::Unknown>& object, std::string_view member) {
    return com::GetProperty(object, member).ToObject();
}

void ShowInformation(const std::string& text) {
    controls::MessageBox::Show(text, controls::mb::OkOnly | controls::mb::Information, std::string(kViewerTitle));
}
}  // namespace

void CPageview::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                     com::Ptr<ox::MainWindow> pMainWindow, com::Ptr<com::Unknown> pBrowser,
                     com::Ptr<ICWebHosting> pWebHosting, int32_t pHwnd) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::cPageview::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        m_browser = std::move(pBrowser);
        m_webHosting = std::move(pWebHosting);
        m_hwnd = pHwnd;
    });
}

void CPageview::UnInit() {
    m_mainWindow.Reset();
    m_server.Reset();
    m_session.Reset();
    m_browser.Reset();
}

// Catches com::Error and nothing else, so an exception of another type still reaches the caller.
void CPageview::ExecIgnoringFailures(int32_t command) {
    try {
        // The browser chooses whether to prompt; no input or output argument.
        com::CallMethod(m_browser, "ExecWB", {com::Variant(command), com::Variant(controls::olecmd::DoDefault)});
    } catch (const com::Error&) {
        // The browser decides what it can do with the page; a refusal is not the user's problem.
    }
}

void CPageview::DoPrint() { ExecIgnoringFailures(controls::olecmd::Print); }
void CPageview::SaveAs() { ExecIgnoringFailures(controls::olecmd::SaveAs); }
void CPageview::Copy() { ExecIgnoringFailures(controls::olecmd::Copy); }
void CPageview::SelectAll() { ExecIgnoringFailures(controls::olecmd::SelectAll); }

// While the dialog is up the host may close the viewer (UnInit, or letting go of it): the search
// then ends without a message.
void CPageview::FindData() {
    const com::KeepAlive alive(this);
    const com::Ptr<frmFind> dialog = com::Make<frmFind>();
    // Local copies, because UnInit may reset both members while the dialog is up and KeepPlacement
    // needs them afterwards.
    const com::Ptr<ox::MainWindow> mainWindow = m_mainWindow;  // the dialog's place is kept there
    const com::Ptr<ox::Session> session = m_session;
    OxCliCmn::RestorePlacement(*dialog->Form(), mainWindow, session);
    dialog->ShowModal();
    OxCliCmn::KeepPlacement(*dialog->Form(), mainWindow, session);
    if (dialog->CancelPressed() || !alive.Still(m_browser)) return;
    // The range starts as the whole body, so the first search begins at the top of the page, not
    // at the user's selection.
    const com::Ptr<com::Unknown> body = ObjectMember(ObjectMember(m_browser, "Document"), "body");
    const com::Ptr<com::Unknown> range = com::CallMethod(body, "createTextRange").ToObject();
    bool found = false;
    // With two matches on the page, two passes select one each and the third misses, which ends in
    // the end-of-document message. The text is read again on each pass, so a changed text is
    // searched from the last match onwards.
    for (;;) {
        const bool hit = com::CallMethod(range, "findText",
                                         {com::Variant(dialog->SearchText()), com::Variant(kWholeRestOfDocument),
                                          com::Variant(kNoMatchFlags)})
                             .ToBool();
        // After Cancel one more findText has run, but its hit is not selected.
        if (dialog->CancelPressed() || !hit) break;
        found = true;
        com::CallMethod(range, "select");
        com::CallMethod(range, "collapse", {com::Variant(false)});  // the next search starts after the match
        dialog->ShowModal();
        if (!alive.Still(m_browser)) return;
    }
    // A miss on the first pass means the text is not on the page. Cancel inside the loop comes
    // after at least one match, so it falls through both branches and stays silent.
    if (!found) ShowInformation("Cannot find " + dialog->SearchText());
    else if (!dialog->CancelPressed()) ShowInformation("End of document reached");
}

void CPageview::Contents(std::string strHelpFileName) {
    const std::string topic = strHelpFileName.empty() ? std::string(kDefaultTopic) : std::move(strHelpFileName);
    // HTML Help takes the window name after a ">", giving "deskhelp.chm>main" behind the program
    // folder. If that folder is empty, the path is just the relative file name.
    const std::string file = (ProgramFolder() / kHelpFile).string() + ">" + std::string(kHelpWindow);
    controls::HtmlHelp::Show(file, controls::HtmlHelp::DisplayTopic, topic);
}

void CPageview::DoClose() {
    const com::Ptr<ICWebHosting> owner = m_webHosting;  // its UnInit may release this object
    OxCliCmn::Required(owner).UnInit();
}

// Built once, on the first call. Late-bound clients may keep the numbers, so an existing member
// must keep its own.
const com::DispatchTable<CPageview>& CPageview::Members() {
    static const com::DispatchTable<CPageview> table{
        com::Method(1, "Init", &CPageview::Init),       com::Method(2, "UnInit", &CPageview::UnInit),
        com::Method(3, "DoPrint", &CPageview::DoPrint), com::Method(4, "SaveAs", &CPageview::SaveAs),
        com::Method(5, "Copy", &CPageview::Copy),       com::Method(6, "SelectAll", &CPageview::SelectAll),
        com::Method(7, "FindData", &CPageview::FindData), com::Method(8, "Contents", &CPageview::Contents),
        com::Method(9, "DoClose", &CPageview::DoClose),
    };
    return table;
}

}  // namespace Pageview
