// CWebHosting and its window: showing, changing address, closing by the user and by the host.
#include "ViewerFixture.h"

#include "CWebHosting.h"
#include "ServerReference.h"
#include "frmPageview.h"

#include "controls/Connections.h"

namespace pageview_test {
namespace {

using Pageview::CWebHosting;
using Pageview::frmPageview;

// Drives a real CWebHosting as its host would. TearDown calls UnInit after each test, including
// those where the user or the host has already closed the viewer, so UnInit has to put up with
// being called again.
class Hosting : public ViewerTest {
protected:
    com::Ptr<CWebHosting> hosting = com::Make<CWebHosting>();

    void Open(const std::string& url) {
        hosting->Init(session, server, nullptr, "", url, 4711);
        hosting->ShowURL();
    }
    // Fails the test unless exactly one window is open, which also catches a second window opened
    // by mistake.
    static com::Ptr<frmPageview> OnlyWindow() {
        const std::vector<com::Ptr<frmPageview>> windows = frmPageview::OpenWindows();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.front();
    }
    // A failure inside the window: Find with no dialog answer queued, reported by the Edit menu.
    void FailInsideWindow() {
        OnlyWindow()->EditMenu()->UserClick(2);
    }

    void TearDown() override {
        hosting->UnInit();
        EXPECT_TRUE(frmPageview::OpenWindows().empty());
    }
};

// A window without a caption gets an empty title, not the address. The empty order shows that
// opening it asked the user nothing.
TEST_F(Hosting, ShowURL_without_a_caption_shows_an_empty_title_on_the_address) {
    const std::string url = ReportPage();
    Open(url);
    const com::Ptr<frmPageview> window = OnlyWindow();
    EXPECT_EQ(window->Form()->Caption(), "");
    EXPECT_TRUE(window->Form()->Visible());
    EXPECT_FALSE(window->Form()->IsModal());
    EXPECT_EQ(window->Browser()->LocationURL(), url);
    EXPECT_TRUE(driver.Order().empty());
}

TEST_F(Hosting, the_caption_set_before_ShowURL_titles_the_window) {
    // Set before Open, which calls Init and then ShowURL, so the caption has to survive Init.
    hosting->SetCaptionString("Container report");
    Open(ReportPage());
    EXPECT_EQ(OnlyWindow()->Form()->Caption(), "Container report");
}

TEST_F(Hosting, UseURL_on_an_open_viewer_shows_the_address_in_the_same_window_with_its_caption) {
    hosting->SetCaptionString("Report");
    Open(ReportPage());
    const com::Ptr<frmPageview> first = OnlyWindow();
    const std::string other = Page("other.html", "<html><body>Other</body></html>");
    // The caption is changed between the two addresses to show that UseURL does not apply it: the
    // open window must still read "Report" at the end.
    hosting->SetCaptionString("Not shown until the next ShowURL");
    hosting->UseURL(other);
    const com::Ptr<frmPageview> window = OnlyWindow();
    // Compares the window objects themselves, so closing the window and opening another one like
    // it would not pass.
    EXPECT_EQ(window, first);
    EXPECT_EQ(window->Browser()->LocationURL(), other);
    EXPECT_EQ(window->Form()->Caption(), "Report");
    EXPECT_TRUE(window->Form()->Visible());
}

// The person still uses the window after the host moved it to an address that cannot be shown:
// the report before is gone from find, copy and save, and no unexpected error is reported.
TEST_F(Hosting, UseURL_to_an_address_that_cannot_be_shown_leaves_nothing_of_the_report_before) {
    Open(ReportPage());  // "Alpha beta alpha"
    const com::Ptr<frmPageview> window = OnlyWindow();
    std::vector<std::string> navigateErrors;
    controls::Connections connections;
    // Connected after the first page was opened, so the list holds just the errors of the UseURL
    // navigation.
    connections.Add(window->Browser()->NavigateError, [&](const std::string& url) { navigateErrors.push_back(url); });
    const std::string empty = Page("empty.html", "");
    hosting->UseURL(empty);
    EXPECT_EQ(navigateErrors, std::vector<std::string>{empty});
    // The address moves on although the page could not be shown, so the window does not go on
    // claiming the earlier one.
    EXPECT_EQ(window->Browser()->LocationURL(), empty);

    driver.QueueModal([](controls::Form& form) {
        SearchBox(form)->UserType("Alpha");
        Click(form, "btnFind");
    });
    // If the earlier report were still there, Find would match "Alpha" and ask for another dialog;
    // the single message box proves that there was nothing to match.
    driver.QueueMessageBox(controls::mb::Ok);
    window->EditMenu()->UserClick(2);  // Find
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, "Cannot find Alpha");
    // Selecting everything before copying would bring back any text left from the earlier report,
    // which the check on the selection then rules out.
    window->EditMenu()->UserClick(1);  // Select All
    window->EditMenu()->UserClick(0);  // Copy
    EXPECT_EQ(window->Browser()->SelectedText().find("Alpha"), std::string::npos);
    window->FileMenu()->UserClick(0);  // Save As: nothing to save, no prompt
    EXPECT_TRUE(driver.Saves().empty());
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// UseURL alone has to do the work of ShowURL when there is no window yet, including the caption,
// which it leaves alone on an open window.
TEST_F(Hosting, UseURL_before_ShowURL_opens_a_working_viewer_on_the_address) {
    hosting->SetCaptionString("Report");
    hosting->UseURL(ReportPage());
    const com::Ptr<frmPageview> window = OnlyWindow();
    EXPECT_EQ(window->Form()->Caption(), "Report");
    EXPECT_TRUE(window->Form()->Visible());
    driver.QueueModal([](controls::Form& form) { form.UserClose(); });
    window->EditMenu()->UserClick(2);  // Find works: its dialog is shown
    EXPECT_EQ(driver.ModalForms(), std::vector<std::string>{"Find"});
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// Follows one viewer through a close and a reopening. The address and the caption are remembered,
// but the host's objects are not, and the session's lookups show the difference: the first failure
// inside the window makes one, and the same failure after reopening is still reported but leaves
// the count at one.
TEST_F(Hosting, closing_by_the_user_uninitialises_and_ShowURL_then_shows_a_window_without_host_objects) {
    const std::string url = ReportPage();
    hosting->SetCaptionString("Report");
    Open(url);
    FailInsideWindow();
    EXPECT_EQ(session->lookups.size(), 1u) << "an initialised window reports with the host's session";

    // Kept past the close, so that it can be asked whether it is still loaded and be compared with
    // the form of the reopened window.
    const com::Ptr<controls::Form> form = OnlyWindow()->Form();
    form->UserClose();
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_TRUE(frmPageview::OpenWindows().empty());
    // One reference is left, the fixture's own.
    EXPECT_EQ(session->RefCount(), 1u) << "the viewer let go of the session";
    EXPECT_EQ(server->RefCount(), 1u);

    hosting->ShowURL();
    const com::Ptr<frmPageview> reopened = OnlyWindow();
    EXPECT_NE(reopened->Form(), form);
    EXPECT_EQ(reopened->Browser()->LocationURL(), url);
    EXPECT_EQ(reopened->Form()->Caption(), "Report");
    FailInsideWindow();
    EXPECT_EQ(session->lookups.size(), 1u) << "no session: no server lookup";
    EXPECT_EQ(ReportedSources(), (std::vector<std::string>{"frmPageview::mnuCopyItem_Click",
                                                           "frmPageview::mnuCopyItem_Click"}));
}

TEST_F(Hosting, File_Close_closes_the_viewer_like_the_close_box) {
    Open(ReportPage());
    OnlyWindow()->FileMenu()->UserClick(2);
    EXPECT_TRUE(frmPageview::OpenWindows().empty());
    EXPECT_EQ(session->RefCount(), 1u);
}

TEST_F(Hosting, UnInit_with_no_window_lets_go_of_the_host_objects_and_shows_nothing) {
    hosting->Init(session, server, nullptr, "", ReportPage(), 0);
    // Init alone takes a reference, before any window exists: one is the fixture's and one the
    // viewer's. UnInit must give it back even though there is no window to close.
    EXPECT_EQ(session->RefCount(), 2u);
    hosting->UnInit();
    EXPECT_EQ(session->RefCount(), 1u);
    EXPECT_EQ(server->RefCount(), 1u);
    EXPECT_TRUE(frmPageview::OpenWindows().empty());
    EXPECT_TRUE(driver.Order().empty());
}

TEST_F(Hosting, the_host_closing_the_viewer_does_not_call_back_into_it) {
    Open(ReportPage());
    // Holding the form keeps it alive through UnInit, so that its unloading can be checked
    // afterwards.
    const com::Ptr<controls::Form> form = OnlyWindow()->Form();
    hosting->UnInit();
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_TRUE(frmPageview::OpenWindows().empty());
    EXPECT_EQ(session->RefCount(), 1u);
    // Closing from the host's side also unloads the window, and that must not lead to an error
    // shown to the user.
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// Built on ViewerTest and not on Hosting, whose own CWebHosting member would outlive the scope
// below and hide whether the window alone keeps the viewer alive.
TEST_F(ViewerTest, a_viewer_left_open_by_its_host_lives_until_closed_then_everything_goes) {
    // Taken before the viewer is made, so that any object left over at the end shows up as a
    // difference.
    const int64_t before = com::Unknown::LiveObjects();
    {
        com::Ptr<CWebHosting> hosting = com::Make<CWebHosting>();
        hosting->Init(nullptr, nullptr, nullptr, "", ReportPage(), 0);
        hosting->ShowURL();
    }  // the host lets go; the window keeps the viewer
    EXPECT_EQ(Pageview::ServerReference::Count(), 2);
    ASSERT_EQ(frmPageview::OpenWindows().size(), 1u);
    {
        // The form is held in a scope of its own, so this reference is gone before the objects are
        // counted.
        const com::Ptr<controls::Form> form = frmPageview::OpenWindows().front()->Form();
        form->UserClose();
    }
    EXPECT_EQ(Pageview::ServerReference::Count(), 0);
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

}  // namespace
}  // namespace pageview_test
