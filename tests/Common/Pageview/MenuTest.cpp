// The viewer window's layout and menus, and what each menu item asks of the command object.
#include "ViewerFixture.h"

#include "frmPageview.h"

#include "controls/ElasticFrame.h"
#include "controls/WebBrowser.h"

namespace pageview_test {
namespace {

using Pageview::frmPageview;

struct Place {
    float left, top, width, height;
};
// Compares with exact equality, which suits the whole-number positions used here. The checks do
// not stop the test, so one call reports each side that is off, with the control's name.
void ExpectPlace(const controls::Control& control, Place place) {
    EXPECT_EQ(control.Left(), place.left) << control.Name();
    EXPECT_EQ(control.Top(), place.top) << control.Name();
    EXPECT_EQ(control.Width(), place.width) << control.Name();
    EXPECT_EQ(control.Height(), place.height) << control.Name();
}

TEST(PageviewWindow, is_laid_out_with_the_browser_inside_the_elastic_frame) {
    const com::Ptr<frmPageview> window = com::Make<frmPageview>();
    const controls::Form& form = *window->Form();
    EXPECT_EQ(form.Caption(), "Calvenne Quorvane");
    EXPECT_EQ(form.StartUp(), controls::StartUpPosition::CenterScreen);
    EXPECT_TRUE(form.Icon());
    ExpectPlace(form, {0, 0, 8235, 8070});
    const com::Ptr<controls::ElasticFrame> frame = ControlOf<controls::ElasticFrame>(form, "vsMain");
    ASSERT_TRUE(frame);
    ExpectPlace(*frame, {0, 0, 8235, 8070});
    const com::Ptr<controls::WebBrowser> browser = ControlOf<controls::WebBrowser>(form, "ctlWebBrowser");
    ASSERT_TRUE(browser);
    // The browser keeps a margin of 45 on each side of the frame: 8235 - 2 * 45 = 8145 wide and
    // 8070 - 2 * 45 = 7980 high.
    ExpectPlace(*browser, {45, 45, 8145, 7980});
    // ControlOf searches the whole form at any depth, so it cannot tell where the browser sits.
    // Starting from the frame's children proves the nesting.
    EXPECT_EQ(FindControl(frame->Children(), "ctlWebBrowser"), com::Ptr<controls::Control>(browser));
    EXPECT_TRUE(window->WebBrowserControl().SameObject(browser));
}

TEST(PageviewWindow, the_browser_follows_the_windows_size) {
    const com::Ptr<frmPageview> window = com::Make<frmPageview>();
    controls::Form& form = *window->Form();
    form.Move(600, 300, 12000, 9000);
    ExpectPlace(*ControlOf<controls::ElasticFrame>(form, "vsMain"), {0, 0, 12000, 9000});
    // The margin stays 45 while the size follows the form: 12000 - 90 = 11910 and 9000 - 90 =
    // 8910. The form's own position, 600 and 300, does not enter into it, as both controls are
    // placed relative to their container.
    ExpectPlace(*ControlOf<controls::WebBrowser>(form, "ctlWebBrowser"), {45, 45, 11910, 8910});
}

TEST(PageviewWindow, has_the_three_menus_with_their_item_arrays) {
    const com::Ptr<frmPageview> window = com::Make<frmPageview>();
    const struct {
        com::Ptr<controls::Menu> menu;
        std::string caption, itemArray;
        std::vector<std::string> items;
    } menus[] = {
        {window->FileMenu(), "&File", "mnuFileItem", {"Save &As", "&Print", "&Close"}},
        {window->EditMenu(), "&Edit", "mnuCopyItem", {"&Copy", "Select &All", "&Find (on this page)..."}},
        {window->HelpMenu(), "&Help", "mnuHelpItem", {"&Contents"}},
    };
    // Gathers the menus among the form's direct children in child order, so that position i can be
    // compared with row i of the table.
    std::vector<com::Ptr<controls::Control>> bar;
    for (const com::Ptr<controls::Control>& child : window->Form()->Children())
        if (com::Query<controls::Menu>(child)) bar.push_back(child);
    // Has to stop the test on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(bar.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Compares object identity, so the accessor must hand out the very menu that is on the
        // bar, not one that looks the same.
        EXPECT_EQ(bar[i], com::Ptr<controls::Control>(menus[i].menu)) << "menu-bar order";
        EXPECT_EQ(menus[i].menu->Caption(), menus[i].caption);
        EXPECT_EQ(menus[i].menu->ItemArrayName(), menus[i].itemArray);
        EXPECT_EQ(menus[i].menu->ItemCaptions(), menus[i].items);
    }
}

class WindowMenus : public ViewerTest {
protected:
    com::Ptr<frmPageview> window = com::Make<frmPageview>();
    com::Ptr<RecordingCommands> commands = com::Make<RecordingCommands>();

    // The base fixture and the two members above are built before this body runs, so Init gets
    // live objects. The text "reports.htm" is the help topic that comes back in the Contents call.
    WindowMenus() { window->Init(session, server, nullptr, ReportPage(), "reports.htm", commands, 0); }
};

TEST_F(WindowMenus, each_item_calls_its_command_and_Help_passes_the_windows_help_topic) {
    const struct {
        com::Ptr<controls::Menu> menu;
        int16_t index;
        std::string command;
    } items[] = {
        {window->FileMenu(), 0, "SaveAs"}, {window->FileMenu(), 1, "DoPrint"},
        {window->EditMenu(), 0, "Copy"},   {window->EditMenu(), 1, "SelectAll"},
        {window->EditMenu(), 2, "FindData"}, {window->HelpMenu(), 0, "Contents(reports.htm)"},
    };
    for (const auto& item : items) {
        // Emptied on each round, so that the comparison also catches an item that calls a second
        // command.
        commands->calls.clear();
        item.menu->UserClick(item.index);
        EXPECT_EQ(commands->calls, std::vector<std::string>{item.command}) << item.command;
    }
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// Index 2 is "&Close" in the File menu. The whole call list is compared, so DoClose must arrive
// exactly once and no other command with it.
TEST_F(WindowMenus, File_Close_unloads_the_window_which_asks_the_command_object_to_close) {
    window->Show();
    // Taken before the click, so that the form can still be asked for its state after the window
    // has left the list of open windows.
    const com::Ptr<controls::Form> form = window->Form();
    window->FileMenu()->UserClick(2);
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(commands->calls, std::vector<std::string>{"DoClose"});
    EXPECT_TRUE(frmPageview::OpenWindows().empty());
}

TEST_F(WindowMenus, unloading_after_UnInit_does_not_call_the_command_object) {
    window->Show();
    window->UnInit();
    // One reference is the fixture's own pointer, so UnInit must have made the window drop the
    // session.
    EXPECT_EQ(session->RefCount(), 1u);
    // Must come after UnInit: the File/Close test shows that a window still initialised answers
    // its unloading with DoClose.
    window->Form()->UserClose();
    EXPECT_FALSE(window->Form()->IsLoaded());
    EXPECT_TRUE(commands->calls.empty());
}

TEST_F(WindowMenus, a_failing_command_is_reported_under_its_menu_handlers_name) {
    const struct {
        com::Ptr<controls::Menu> menu;
        int16_t index;
        // The source is compared letter by letter with the text the window reports, so these
        // strings, mnuHelplItem_Click included, must change together with the window's.
        std::string command, source;
    } items[] = {
        {window->FileMenu(), 1, "DoPrint", "frmPageview::mnuFileItem_Click"},
        {window->EditMenu(), 2, "FindData", "frmPageview::mnuCopyItem_Click"},
        {window->HelpMenu(), 0, "Contents", "frmPageview::mnuHelplItem_Click"},
    };
    std::vector<std::string> expected;
    for (const auto& item : items) {
        // Names the command without its argument, hence "Contents" here, while the description
        // looked up later reads "Contents(reports.htm) failed".
        commands->failOn = item.command;
        item.menu->UserClick(item.index);
        expected.push_back(item.source);
    }
    // The dialogs pile up over the loop, so they are compared once, in the order of the clicks.
    EXPECT_EQ(ReportedSources(), expected);
    ASSERT_EQ(driver.ErrorDialogs().size(), 3u);
    EXPECT_EQ(driver.ErrorDialogs()[0].message,
              "An unexpected error has occurred.\r\nPlease record and report details to the appropriate administrator.");
    EXPECT_EQ(driver.ErrorDialogs()[0].details,
              "Error: \t\t\tDoPrint failed\r\nSource: \t\t\tfrmPageview::mnuFileItem_Click");
    // Each failure leads to one lookup in the host's session, keyed by the error's description.
    EXPECT_EQ(session->lookups, (std::vector<std::string>{"DoPrint failed", "FindData failed", "Contents(reports.htm) failed"}));
}

}  // namespace
}  // namespace pageview_test
