// CPageview's browser commands and help.
#include "ViewerFixture.h"

#include "CPageview.h"
#include "ProgramFolder.h"

#include "controls/WebBrowser.h"

#include <fstream>
#include <sstream>

namespace pageview_test {
namespace {

using Pageview::CPageview;

// Puts a real CPageview over the recording browser. Init gets null for the main window and for the
// hosting object, so these tests cover what the commands do without either of them.
class Commands : public ViewerTest {
protected:
    com::Ptr<CPageview> commands = com::Make<CPageview>();
    com::Ptr<RecordingBrowser> browser = com::Make<RecordingBrowser>();

    Commands() { commands->Init(session, server, nullptr, browser, nullptr, 0); }
};

// Pairs a command with the number it must pass as the first argument of ExecWB; the tests call it
// through the member pointer, so one loop covers the whole table.
struct BrowserCommand {
    void (CPageview::*member)();
    int32_t commandId;
};
constexpr BrowserCommand kBrowserCommands[] = {
    {&CPageview::DoPrint, 6},
    {&CPageview::SaveAs, 4},
    {&CPageview::Copy, 12},
    {&CPageview::SelectAll, 17},
};

TEST_F(Commands, each_browser_command_runs_its_ExecWB_identifier_letting_the_browser_choose_to_prompt) {
    for (const BrowserCommand& command : kBrowserCommands) {
        // Emptied on each round, so that the count of one below belongs to this command alone.
        browser->calls.clear();
        ((*commands).*command.member)();
        ASSERT_EQ(browser->calls.size(), 1u);
        EXPECT_EQ(browser->calls[0].command, command.commandId);
        // The double records -1 when the option is left out, so 0 shows that it was passed.
        EXPECT_EQ(browser->calls[0].option, 0);
        EXPECT_EQ(browser->calls[0].argumentCount, 2u) << "no input or output argument";
    }
}

TEST_F(Commands, browser_command_failures_are_dropped_silently) {
    browser->fail = true;
    for (const BrowserCommand& command : kBrowserCommands) EXPECT_NO_THROW(((*commands).*command.member)());
    // The double records a call before it throws, so four entries prove that each command reached
    // the browser and its failure was swallowed afterwards.
    EXPECT_EQ(browser->calls.size(), 4u);
    EXPECT_TRUE(driver.Order().empty());
}

TEST_F(Commands, browser_commands_after_UnInit_do_nothing_and_show_nothing) {
    commands->UnInit();
    // A count of one is the fixture's own pointer: UnInit must have dropped the references that
    // Init took.
    EXPECT_EQ(browser->RefCount(), 1u);
    EXPECT_EQ(session->RefCount(), 1u);
    for (const BrowserCommand& command : kBrowserCommands) EXPECT_NO_THROW(((*commands).*command.member)());
    EXPECT_TRUE(browser->calls.empty());
    EXPECT_TRUE(driver.Order().empty());
}

// Uses the real headless browser instead of the recording one, because the refusal to print has to
// come from a page that failed to load.
TEST_F(ViewerTest, printing_a_page_that_cannot_be_printed_does_nothing_and_shows_no_error) {
    const com::Ptr<controls::WebBrowser> browser = com::Make<controls::WebBrowser>();
    browser->Navigate("file:///no/such/report.html");
    const com::Ptr<CPageview> commands = com::Make<CPageview>();
    commands->Init(session, server, nullptr, browser, nullptr, 0);
    EXPECT_NO_THROW(commands->DoPrint());
    EXPECT_TRUE(browser->PrintedPages().empty());
    EXPECT_TRUE(driver.Order().empty());
}

// Builds the expected path from the program's folder, so the tests do not depend on the directory
// they are run from.
std::string HelpFile() { return (Pageview::ProgramFolder() / "deskhelp.chm").string(); }

TEST_F(Commands, help_shows_the_topic_of_the_help_file_next_to_the_program_in_its_main_window) {
    commands->Contents("reports.htm");
    // An empty topic must fall back to a default page, which the second recorded request shows.
    commands->Contents("");
    ASSERT_EQ(driver.Helps().size(), 2u);
    EXPECT_EQ(driver.Helps()[0].file, HelpFile() + ">main");
    EXPECT_EQ(driver.Helps()[0].command, 0);
    EXPECT_EQ(driver.Helps()[0].topic, "reports.htm");
    EXPECT_EQ(driver.Helps()[1].file, HelpFile() + ">main");
    EXPECT_EQ(driver.Helps()[1].topic, "how_to_use_this_help.htm");
}

// Guards the pairing with the default topic above: if the shipped file lost that section, help
// would open on a topic that does not exist.
TEST(HelpFile, ships_next_to_the_program_with_the_viewers_topics) {
    std::ifstream file(HelpFile());
    ASSERT_TRUE(file) << HelpFile();
    std::stringstream text;
    text << file.rdbuf();
    for (const std::string topic : {"main", "how_to_use_this_help.htm"})
        EXPECT_NE(text.str().find("<section id=\"" + topic + "\">"), std::string::npos) << topic;
}

}  // namespace
}  // namespace pageview_test
