/*
 * Drives one browser control per test through navigation, text search and ExecWB commands, and
 * checks what the control then reports. Pages come from the in-process registry, from temporary
 * files or from a loopback server; Navigate turns each into a document, and searches run on text
 * ranges made from its body. Selecting a range sets the browser's selection, which Copy moves to
 * the shared clipboard. Prompts for printing, saving and messages go to a scripted driver, whose
 * answers have to be queued before the command that asks for them.
 */
#include "controls/Clipboard.h"
#include "controls/Connections.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/WebBrowser.h"

#include "TestSupport.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace controls;
using controls_test::ExpectError;

namespace {
// Far longer than the text of the pages here, so a search that passes it can run from the range to
// the end of the body. It still fits a positive int32_t, the type the late-bound call puts in its
// argument list.
constexpr int32_t kWholeRest = 0x3FFFFFFF;

// RegisterPage and UnregisterPage are static, so a registered page is visible to every browser in
// the process. Whatever a test registers has to be unregistered again, or it stays for the tests
// that run later.
class WebBrowserTest : public ::testing::Test {
protected:
    // The word searched for stands in the title and in the script as well as three times in the
    // body, so a search that strayed outside the body text would find too many. The run of blanks
    // and the line break inside the paragraph are there for the innerText check.
    void SetUp() override {
        WebBrowser::RegisterPage("quorvane://report", R"(<html><head><title>Report</title>
            <script>var report = "not shown";</script></head>
            <body><h1>Weekly report</h1><p>The REPORT lists   every
            change.</p><p>End of report</p></body></html>)");
        // Has a head and no body element, for the test that asks such a page for its body.
        WebBrowser::RegisterPage("quorvane://nobody", "<html><head><title>Frames</title></head></html>");
    }
    void TearDown() override {
        WebBrowser::UnregisterPage("quorvane://report");
        WebBrowser::UnregisterPage("quorvane://nobody");
    }
    // GoogleTest builds a new fixture object for each test, so no document or selection carries
    // over from the test before.
    com::Ptr<WebBrowser> browser = com::Make<WebBrowser>();
};

}  // namespace

TEST_F(WebBrowserTest, find_over_the_body_text_selects_each_match_then_reports_the_end) {
    browser->Navigate("quorvane://report");
    // Late-bound, as the viewer's find command walks the document.
    const com::Ptr<com::Unknown> document = com::GetProperty(browser, "Document").ToObject();
    const com::Ptr<com::Unknown> body = com::GetProperty(document, "body").ToObject();
    const com::Ptr<com::Unknown> range = com::CallMethod(body, "createTextRange").ToObject();
    std::vector<std::string> found;
    // Flags of 0 ask for neither whole words nor matching case, so "report" also finds "REPORT".
    // The loop ends when the call returns false at the end of the body.
    while (com::CallMethod(range, "findText", {"report", kWholeRest, int32_t{0}}).ToBool()) {
        com::CallMethod(range, "select");
        found.push_back(browser->SelectedText());
        // Moves the range to the end of the match, so the next search goes on from there instead
        // of starting with the match just reported.
        com::CallMethod(range, "collapse", {false});
    }
    // Each entry is the page's own spelling, read back through the browser's selection. Three
    // entries prove that the title and the script text were left out.
    EXPECT_EQ(found, (std::vector<std::string>{"report", "REPORT", "report"}));
    // Blocks are joined by one blank, and "lists   every", followed by a line break and "change.",
    // becomes "lists every change."
    EXPECT_EQ(com::GetProperty(body, "innerText").ToString(),
              "Weekly report The REPORT lists every change. End of report");
}

TEST_F(WebBrowserTest, two_matches_then_end_of_document) {
    WebBrowser::RegisterPage("quorvane://two", "<body><p>alpha beta</p><div>Alpha <b>gam</b>ma</div></body>");
    browser->Navigate("quorvane://two");
    // The same walk as the late-bound one, through the typed interface, which also gives access to
    // Start().
    const com::Ptr<TextRange> range = browser->Document()->Body()->CreateTextRange();
    std::vector<std::pair<std::size_t, std::string>> matches;
    while (range->FindText("alpha", kWholeRest, 0)) {
        range->Select();
        matches.emplace_back(range->Start(), browser->SelectedText());
        range->Collapse(false);
    }
    // The offsets count in the body text "alpha beta Alpha gamma": "alpha" takes 0 to 4, a blank
    // 5, "beta" 6 to 9, and the blank between the two blocks 10, so the second match starts at 11.
    EXPECT_EQ(matches, (std::vector<std::pair<std::size_t, std::string>>{{0, "alpha"}, {11, "Alpha"}}));
    EXPECT_EQ(browser->SelectedText(), "Alpha");  // a failed search leaves the selection alone
    // The first range now stands behind the last match, so searching from the top needs a new one.
    const com::Ptr<TextRange> again = browser->Document()->Body()->CreateTextRange();
    EXPECT_TRUE(again->FindText("gamma", kWholeRest, 0));  // across the inline element
    EXPECT_FALSE(again->FindText("ALPHA", kWholeRest, 4));  // match case
    // Both words begin with "alph", so without the whole-word flag this would succeed. The new
    // range makes sure they still lie ahead of the search.
    EXPECT_FALSE(browser->Document()->Body()->CreateTextRange()->FindText("alph", kWholeRest, 2));  // whole word
    WebBrowser::UnregisterPage("quorvane://two");
}

// Text is held as UTF-8, where 0xC3 opens a two-byte character and 0xBC continues one. Both bytes
// occur in the page, but neither is a character alone, so a plain byte search would wrongly match
// in the middle of a letter.
TEST_F(WebBrowserTest, text_of_stray_bytes_finds_nothing_inside_a_character) {
    WebBrowser::RegisterPage("quorvane://umlaut", "<body>\xC3\xBC and \xC3\x9C</body>");
    browser->Navigate("quorvane://umlaut");
    const com::Ptr<HtmlBody> body = browser->Document()->Body();
    // Runs with case ignored (0) and with case matched (4), since both ways of comparing must
    // respect character boundaries.
    for (const int32_t flags : {0, 4})
        for (const char* text : {"\xC3", "\xBC", "\xBC and"})
            EXPECT_FALSE(body->CreateTextRange()->FindText(text, kWholeRest, flags)) << flags << " " << text;
    const com::Ptr<TextRange> range = body->CreateTextRange();
    EXPECT_TRUE(range->FindText("\xC3\x9C", kWholeRest, 0));
    // The search asked for the capital and the range holds the small letter at the start of the
    // page. Case is therefore ignored beyond ASCII too, and Text() returns what the page contains,
    // not what was searched for.
    EXPECT_EQ(range->Text(), "\xC3\xBC");
    WebBrowser::UnregisterPage("quorvane://umlaut");
}

// Navigation itself succeeds and the title becomes LocationName; error 91 is raised only when the
// body property is read.
TEST_F(WebBrowserTest, a_page_without_a_body_fails_when_the_body_is_asked_for) {
    browser->Navigate("quorvane://nobody");
    EXPECT_EQ(browser->LocationName(), "Frames");
    ExpectError(91, [&] { com::GetProperty(browser->Document(), "body"); });
}

// An address that cannot be loaded replaces the report shown with the error page: the report can
// no longer be found, copied, printed or saved under the new address.
TEST_F(WebBrowserTest, an_address_that_cannot_be_loaded_replaces_the_page_with_the_error_page) {
    test::TempFolder folder;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so the
    // browser has to look at the kind of file first. If it did not, this test would hang rather
    // than fail.
    const auto fifo = folder.Path() / "pipe.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening and closing the stream at once leaves a file of zero bytes.
    std::ofstream(folder.Path() / "empty.html").close();
    // Each address fails for its own reason, and the error page has to name that reason. /dev/zero
    // never reaches an end of file, so it too must be refused before it is read.
    const struct {
        std::string url;
        std::string why;
    } cases[] = {
        {"file://" + (folder.Path() / "missing.html").string(), "the file cannot be read"},
        {"file://" + (folder.Path() / "empty.html").string(), "the file is empty"},
        {"file://" + folder.Path().string(), "this is a folder, not a file"},
        {"file://" + fifo.string(), "this is not a regular file"},
        {"file:///dev/zero", "this is not a regular file"},
        {"quorvane://missing", "the address names no page this browser can load"},
    };
    // No answers are queued, because none of the commands below may prompt. The driver is declared
    // before the scope that installs it, so it outlives the installation.
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    std::vector<std::string> errors;
    controls::Connections connections;
    // Collects the failing addresses. The list is declared before the connections and therefore
    // outlives them, as the handler refers to it.
    connections.Add(browser->NavigateError, [&](const std::string& url) { errors.push_back(url); });
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // Every round starts from a good page with all of it selected, so anything left over from
        // that page would show up in the checks after the failed load.
        browser->Navigate("quorvane://report");
        browser->ExecWB(olecmd::SelectAll, olecmd::DoDefault);
        browser->Navigate(c.url);
        expected.push_back(c.url);
        EXPECT_TRUE(browser->ShowsErrorPage()) << c.url;
        // The browser reports the address that was asked for, even though the page shown is its
        // own.
        EXPECT_EQ(browser->LocationURL(), c.url);
        EXPECT_EQ(browser->SelectedText(), "") << "the report's selection went with it";
        const std::string shown = browser->Document()->BodyText();
        EXPECT_TRUE(shown.starts_with("The page cannot be displayed " + c.url)) << shown;
        EXPECT_NE(shown.find(c.why), std::string::npos) << shown;
        // The error page quotes the address, so this check also needs addresses that do not
        // contain the word "report". Keep that in mind when adding a case.
        EXPECT_FALSE(browser->Document()->Body()->CreateTextRange()->FindText("report")) << c.url;
        // Emptied first, so text found there afterwards can only come from this round's Copy.
        Clipboard::Instance().SetText("");
        browser->ExecWB(olecmd::SelectAll, olecmd::DoDefault);
        browser->ExecWB(olecmd::Copy, olecmd::DoDefault);
        // Selecting and copying work on the error page as on any other, and yield exactly its body
        // text.
        EXPECT_EQ(Clipboard::Instance().GetText(), shown);
        // Saving and printing raise an error instead of asking the person, unlike the copy just
        // before.
        ExpectError(olecmd::NotSupported, [&] { browser->ExecWB(olecmd::SaveAs, olecmd::DoDefault); });
        ExpectError(olecmd::NotSupported, [&] { browser->ExecWB(olecmd::Print, olecmd::DoDefault); });
    }
    // One event per failed address, in the order visited; the navigations to the report in between
    // add none.
    EXPECT_EQ(errors, expected);
    EXPECT_TRUE(driver.Order().empty()) << "no prompt for a page that is not there";
}

// The error page shows the address as text, never as markup.
TEST_F(WebBrowserTest, the_error_page_shows_the_address_as_text) {
    browser->Navigate("quorvane://<script>alert(1)</script>");
    // The address goes into the markup escaped, so the source holds no such tag, while the body
    // text read back shows the characters as they were typed.
    EXPECT_EQ(browser->Document()->Source().find("<script>"), std::string::npos);
    EXPECT_TRUE(browser->Document()->BodyText().starts_with("The page cannot be displayed quorvane://<script>alert(1)</script>"));
}

// Addresses as hosts write them: any case of the scheme, a query or fragment after a file, and
// web pages (served here on the loopback interface).
TEST_F(WebBrowserTest, file_addresses_with_query_or_fragment_any_case_schemes_and_web_pages_load) {
    test::TempFolder folder;
    // The name contains a blank on purpose: some cases below write it as it is, the others as %20,
    // and both must lead to the same file.
    const std::string file = (folder.Path() / "a report.html").string();
    std::ofstream(file) << "<html><body><p>From the file</p></body></html>";
    test::LoopbackHttpServer server(std::map<std::string, std::string>{{"/report.html", "<html><body><p>From the server</p></body></html>"}});
    const std::string encoded = "file://" + (folder.Path() / "a%20report.html").string();
    // The last case replaces the first four letters of the server's address, its "http", with
    // capitals; the rest stays as the server gave it.
    const struct {
        std::string url;
        std::string body;
    } cases[] = {
        {encoded + "#totals", "From the file"},
        {encoded + "?week=51", "From the file"},
        {encoded + "?week=51#totals", "From the file"},
        {"FILE://" + file, "From the file"},
        {"File:" + file, "From the file"},
        {"file://localhost" + file, "From the file"},
        {server.Url("/report.html"), "From the server"},
        {"HTTP" + server.Url("/report.html").substr(4), "From the server"},
    };
    for (const auto& c : cases) {
        browser->Navigate(c.url);
        EXPECT_FALSE(browser->ShowsErrorPage()) << c.url << ": " << browser->Document()->BodyText();
        EXPECT_EQ(browser->Document()->BodyText(), c.body) << c.url;
        EXPECT_EQ(browser->LocationURL(), c.url);
    }
    browser->Navigate(server.Url("/gone.html"));
    EXPECT_TRUE(browser->ShowsErrorPage());
    EXPECT_NE(browser->Document()->BodyText().find("404"), std::string::npos) << browser->Document()->BodyText();
    // One request per navigation: two for the page in its two spellings and one for the missing
    // page. Reading the document afterwards does not fetch again.
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/report.html", "/report.html", "/gone.html"}));
}

TEST_F(WebBrowserTest, commands_select_copy_print_and_save_through_the_driver) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    const auto saved = std::filesystem::temp_directory_path() / "controls_saved_report.html";
    const auto page = std::filesystem::temp_directory_path() / "controls report.html";
    std::ofstream(page) << "<html><body><p>From a file</p></body></html>";
    browser->Navigate("file://" + page.string());
    ASSERT_TRUE(browser->Document());
    // Called late-bound here and directly below, so both ways into ExecWB are covered.
    com::CallMethod(browser, "ExecWB", {olecmd::SelectAll, olecmd::DoDefault});
    browser->ExecWB(olecmd::Copy, olecmd::DoDefault);
    EXPECT_EQ(Clipboard::Instance().GetText(), "From a file");
    // Answers are taken in the order queued: the first Print is declined, the second accepted, and
    // SaveAs receives the path.
    driver.QueuePrint(false);
    driver.QueuePrint(true);
    driver.QueueSave(saved.string());
    browser->ExecWB(olecmd::Print, olecmd::DoDefault);
    browser->ExecWB(olecmd::Print, olecmd::DoDefault);
    browser->ExecWB(olecmd::SaveAs, olecmd::DoDefault);
    // Two Print commands but one printed page, because a declined prompt prints nothing.
    EXPECT_EQ(browser->PrintedPages().size(), 1u);
    EXPECT_EQ(driver.Saves().at(0).suggestedName, "controls report.html");
    std::ifstream in(saved);
    // What is saved is the page's source with its tags, not the text that Copy yields.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html><body><p>From a file</p></body></html>");
    std::filesystem::remove(saved);
    std::filesystem::remove(page);
}

// A save the browser cannot write (a folder that does not exist, a folder in place of the file)
// tells the person which file and why, and leaves no file behind.
TEST_F(WebBrowserTest, a_save_that_cannot_be_written_tells_the_person_and_leaves_no_file) {
    // Hides the fixture's browser of the same name for the rest of this test.
    auto browser = com::Make<WebBrowser>();
    WebBrowser::RegisterPage("quorvane://unsaved", "<body><p>kept</p></body>");
    browser->Navigate("quorvane://unsaved");
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("controls-save-" + std::to_string(::getpid()));
    // Creates the parent folder and, inside it, a folder with the name of a page. Nothing called
    // "missing" is created, which is what makes the first case fail.
    std::filesystem::create_directories(folder / "taken.html");
    const struct {
        std::filesystem::path target;
        std::string reason;
    } cases[] = {
        {folder / "missing" / "report.html", "No such file or directory"},
        {folder / "taken.html", "Is a directory"},
    };
    for (const auto& c : cases) {
        // A new driver for each case, so the message count below starts from zero both times.
        ScriptedUserDriver driver;
        ScopedUserDriver installed(driver);
        driver.QueueSave(c.target.string());
        // The failed save shows a message box, which needs its answer ready beforehand.
        driver.QueueMessageBox(mb::Ok);
        browser->ExecWB(olecmd::SaveAs, olecmd::DoDefault);
        // Stops the test if no message came, since the next lines read the first entry.
        ASSERT_EQ(driver.MessageBoxes().size(), 1u) << c.target;
        EXPECT_EQ(driver.MessageBoxes()[0].text, "The page cannot be saved to " + c.target.string() + ": " + c.reason);
        EXPECT_EQ(driver.MessageBoxes()[0].style, mb::OkOnly | mb::Critical);
        // Looks for a partly written file next to the target, under the target's name with ".part"
        // added.
        EXPECT_FALSE(std::filesystem::exists(c.target.string() + ".part"));
    }
    // A failed save must not create the folders that were lacking on the way to the target.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.html")) << "what was there stays";
    std::filesystem::remove_all(folder);
    WebBrowser::UnregisterPage("quorvane://unsaved");
}
