#include "controls/Clipboard.h"
#include "controls/Connections.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/WebBrowser.h"

#include "TestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace controls;
using controls_test::ExpectError;

namespace {
constexpr int32_t kWholeRest = 0x3FFFFFFF;

class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebBrowser::RegisterPage("quorvane://report", R"(<html><head><title>Report</title>
            <script>var report = "not shown";</script></head>
            <body><h1>Weekly report</h1><p>The REPORT lists   every
            change.</p><p>End of report</p></body></html>)");
        WebBrowser::RegisterPage("quorvane://nobody", "<html><head><title>Frames</title></head></html>");
    }
    void TearDown() override {
        WebBrowser::UnregisterPage("quorvane://report");
        WebBrowser::UnregisterPage("quorvane://nobody");
    }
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
    while (com::CallMethod(range, "findText", {"report", kWholeRest, int32_t{0}}).ToBool()) {
        com::CallMethod(range, "select");
        found.push_back(browser->SelectedText());
        com::CallMethod(range, "collapse", {false});
    }
    EXPECT_EQ(found, (std::vector<std::string>{"report", "REPORT", "report"}));
    EXPECT_EQ(com::GetProperty(body, "innerText").ToString(),
              "Weekly report The REPORT lists every change. End of report");
}

TEST_F(WebBrowserTest, two_matches_then_end_of_document) {
    WebBrowser::RegisterPage("quorvane://two", "<body><p>alpha beta</p><div>Alpha <b>gam</b>ma</div></body>");
    browser->Navigate("quorvane://two");
    const com::Ptr<TextRange> range = browser->Document()->Body()->CreateTextRange();
    std::vector<std::pair<std::size_t, std::string>> matches;
    while (range->FindText("alpha", kWholeRest, 0)) {
        range->Select();
        matches.emplace_back(range->Start(), browser->SelectedText());
        range->Collapse(false);
    }
    EXPECT_EQ(matches, (std::vector<std::pair<std::size_t, std::string>>{{0, "alpha"}, {11, "Alpha"}}));
    EXPECT_EQ(browser->SelectedText(), "Alpha");  // a failed search leaves the selection alone
    const com::Ptr<TextRange> again = browser->Document()->Body()->CreateTextRange();
    EXPECT_TRUE(again->FindText("gamma", kWholeRest, 0));  // across the inline element
    EXPECT_FALSE(again->FindText("ALPHA", kWholeRest, 4));  // match case
    EXPECT_FALSE(browser->Document()->Body()->CreateTextRange()->FindText("alph", kWholeRest, 2));  // whole word
    WebBrowser::UnregisterPage("quorvane://two");
}

TEST_F(WebBrowserTest, text_of_stray_bytes_finds_nothing_inside_a_character) {
    WebBrowser::RegisterPage("quorvane://umlaut", "<body>\xC3\xBC and \xC3\x9C</body>");
    browser->Navigate("quorvane://umlaut");
    const com::Ptr<HtmlBody> body = browser->Document()->Body();
    for (const int32_t flags : {0, 4})
        for (const char* text : {"\xC3", "\xBC", "\xBC and"})
            EXPECT_FALSE(body->CreateTextRange()->FindText(text, kWholeRest, flags)) << flags << " " << text;
    const com::Ptr<TextRange> range = body->CreateTextRange();
    EXPECT_TRUE(range->FindText("\xC3\x9C", kWholeRest, 0));
    EXPECT_EQ(range->Text(), "\xC3\xBC");
    WebBrowser::UnregisterPage("quorvane://umlaut");
}

TEST_F(WebBrowserTest, a_page_without_a_body_fails_when_the_body_is_asked_for) {
    browser->Navigate("quorvane://nobody");
    EXPECT_EQ(browser->LocationName(), "Frames");
    ExpectError(91, [&] { com::GetProperty(browser->Document(), "body"); });
    browser->Navigate("quorvane://missing");
    EXPECT_FALSE(browser->Document());
    ExpectError(olecmd::NotSupported, [&] { browser->ExecWB(olecmd::Copy, 0); });
}

TEST_F(WebBrowserTest, a_file_address_of_a_pipe_device_or_folder_loads_nothing_at_once_and_raises_navigate_error) {
    test::TempFolder folder;
    const auto fifo = folder.Path() / "pipe.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> errors;
    controls::Connections connections;
    connections.Add(browser->NavigateError, [&](const std::string& url) { errors.push_back(url); });
    const std::vector<std::string> urls{"file://" + fifo.string(), "file:///dev/zero", "file://" + folder.Path().string()};
    for (const std::string& url : urls) {
        browser->Navigate(url);
        EXPECT_FALSE(browser->Document()) << url;
    }
    EXPECT_EQ(errors, urls);
}

TEST_F(WebBrowserTest, commands_select_copy_print_and_save_through_the_driver) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    const auto saved = std::filesystem::temp_directory_path() / "controls_saved_report.html";
    const auto page = std::filesystem::temp_directory_path() / "controls report.html";
    std::ofstream(page) << "<html><body><p>From a file</p></body></html>";
    browser->Navigate("file://" + page.string());
    ASSERT_TRUE(browser->Document());
    com::CallMethod(browser, "ExecWB", {olecmd::SelectAll, olecmd::DoDefault});
    browser->ExecWB(olecmd::Copy, olecmd::DoDefault);
    EXPECT_EQ(Clipboard::Instance().GetText(), "From a file");
    driver.QueuePrint(false);
    driver.QueuePrint(true);
    driver.QueueSave(saved.string());
    browser->ExecWB(olecmd::Print, olecmd::DoDefault);
    browser->ExecWB(olecmd::Print, olecmd::DoDefault);
    browser->ExecWB(olecmd::SaveAs, olecmd::DoDefault);
    EXPECT_EQ(browser->PrintedPages().size(), 1u);
    EXPECT_EQ(driver.Saves().at(0).suggestedName, "controls report.html");
    std::ifstream in(saved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html><body><p>From a file</p></body></html>");
    std::filesystem::remove(saved);
    std::filesystem::remove(page);
}

// A save the browser cannot write (a folder that does not exist, a folder in place of the file)
// tells the person which file and why, and leaves no file behind.
TEST_F(WebBrowserTest, a_save_that_cannot_be_written_tells_the_person_and_leaves_no_file) {
    auto browser = com::Make<WebBrowser>();
    WebBrowser::RegisterPage("quorvane://unsaved", "<body><p>kept</p></body>");
    browser->Navigate("quorvane://unsaved");
    const auto folder = std::filesystem::temp_directory_path() / ("controls-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "taken.html");
    const struct {
        std::filesystem::path target;
        std::string reason;
    } cases[] = {
        {folder / "missing" / "report.html", "No such file or directory"},
        {folder / "taken.html", "Is a directory"},
    };
    for (const auto& c : cases) {
        ScriptedUserDriver driver;
        ScopedUserDriver installed(driver);
        driver.QueueSave(c.target.string());
        driver.QueueMessageBox(mb::Ok);
        browser->ExecWB(olecmd::SaveAs, olecmd::DoDefault);
        ASSERT_EQ(driver.MessageBoxes().size(), 1u) << c.target;
        EXPECT_EQ(driver.MessageBoxes()[0].text, "The page cannot be saved to " + c.target.string() + ": " + c.reason);
        EXPECT_EQ(driver.MessageBoxes()[0].style, mb::OkOnly | mb::Critical);
        EXPECT_FALSE(std::filesystem::exists(c.target.string() + ".part"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.html")) << "what was there stays";
    std::filesystem::remove_all(folder);
    WebBrowser::UnregisterPage("quorvane://unsaved");
}
