/*
 * Exercises a headless desk host end to end: script lines and simulated mouse clicks go in, and
 * the checks compare the printed output, the tree and list models, the server's content and the
 * recorded events. Run hands text to the fixture's host and returns what was printed. State builds
 * up across the calls within a test, so a container must be expanded or clicked before its
 * children can be looked up in a view. Nodes are named by path in most scripts and by key in the
 * models. The last test needs no host and checks only how arguments and environment variables
 * become options.
 */
#include "HostFixture.h"

#include "host/CommandLine.h"
#include "host/HostPaths.h"

#include "server/ContentServer.h"

namespace host_test {
namespace {

using ::testing::HasSubstr;

// Find gives an empty result for a key the tree does not hold, and it is dereferenced here
// unchecked, so the ancestors of the node must have been expanded first.
std::string TreeText(deskhost::DeskHost& host, const std::string& key) { return host.TreeModel().Find(key)->Text(); }

TEST_F(HostFixture, first_run_imports_the_site_and_shows_its_root_containers_unread) {
    EXPECT_TRUE(fs::exists(Options().database));
    const std::string out = Run("dump tree\ndump list\n");
    // The adjacent literals join into one string, so these lines must follow each other directly.
    // Channels has not been expanded yet, which is why a placeholder stands where its children
    // would be.
    EXPECT_THAT(out, HasSubstr("  Quorvane Sample Server [{9E04D57D-BEE0-59D1-9D37-C26512BDCF50}] image=Server "
                               "selected-image=Server expanded\n"
                               "    Channels [{D0B42C8A-F76D-54E5-BA9C-115524CB5B13}] image=Channel "
                               "selected-image=ChannelSel\n"
                               "      (placeholder)\n"));
    // The gap between the second and third bar is the workflow state, which is blank for a
    // channel.
    EXPECT_THAT(out, HasSubstr("  columns: Name | Type | Workflow state | Last modified\n"
                               "  Channels | Channel |  | 2/2/2025 9:07:00 AM  icon=Channel"));
}

TEST_F(HostFixture, a_tree_click_shows_the_container_in_the_list_with_icons_by_workflow_state) {
    // Channels has to be expanded before News can be clicked, since a click on a node the tree
    // does not show is reported as an error.
    const std::string out = Run("expand /Channels\nclick /Channels/News\ndump list\n");
    EXPECT_THAT(out, HasSubstr("list of [" + kNews + "]"));
    EXPECT_THAT(out, HasSubstr("  Draft: Merger Rumours | Posting | New | 7/7/2025 10:42:00 AM  icon=New\n"));
    EXPECT_THAT(out, HasSubstr("  Product Launch | Posting | Waiting for Approval | 8/8/2025 11:49:00 AM  icon=Waiting\n"));
    EXPECT_THAT(out, HasSubstr("  Local News | Channel |  | 4/4/2025 9:21:00 AM  icon=Channel\n"));
}

TEST_F(HostFixture, sorting_by_date_orders_by_the_server_dates_and_again_reverses) {
    Run("expand /Channels\nclick /Channels/News\nsort \"Last modified\"\n");
    // Comparing the dates as text would put 12/12/2025 before 4/4/2025, so Local News in front
    // shows that real dates are compared.
    EXPECT_EQ(Host().ListModel().Items().front()->Text(), "Local News");    // 4/4/2025
    EXPECT_EQ(Host().ListModel().Items().back()->Text(), "Removed Story");  // 12/12/2025
    // The column is accepted by this spelling as well as by its caption, and sorting by it a
    // second time turns the order round.
    Run("sort LastModified\n");
    EXPECT_EQ(Host().ListModel().Items().front()->Text(), "Removed Story");
}

TEST_F(HostFixture, an_in_place_rename_is_stored_and_reaches_both_views_through_one_event) {
    // News is clicked to fill the list and expanded to fill the tree, so both views hold the item
    // when it is renamed. The path is quoted because of its space, while the new name runs
    // unquoted to the end of the line.
    Run("expand /Channels\nclick /Channels/News\nexpand /Channels/News\n"
        "rename \"/Channels/News/Quarterly Results\" Annual Results\n");
    EXPECT_EQ(Events(), std::vector{Event("Modified", NodePath(kQuarterlyResults))});
    EXPECT_EQ(TreeText(Host(), kQuarterlyResults), "Annual Results");
    EXPECT_EQ(Host().ListModel().Find(kQuarterlyResults)->Text(), "Annual Results");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true)->Name(), "Annual Results");
}

TEST_F(HostFixture, dragging_a_list_item_onto_a_tree_channel_moves_it_with_the_four_move_events) {
    // Archive is expanded beforehand so that the moved node can be found below it in the tree.
    Run("expand /Channels\nexpand /Channels/Archive\nclick /Channels/News\n"
        "move \"/Channels/News/Quarterly Results\" /Channels/Archive\n");
    // Comparing whole vectors fixes both the order and the number of events: link and node leave
    // the old parent, then link and node arrive at the new one. The extra parentheses keep the
    // commas between the braces from splitting the macro's arguments.
    EXPECT_EQ(Events(), (std::vector{Event("Deleted", LinkPath(kNews, kQuarterlyResults)),
                                     Event("Deleted", NodePath(kQuarterlyResults)),
                                     Event("Added", LinkPath(kArchive, kQuarterlyResults)),
                                     Event("Added", NodePath(kQuarterlyResults))}));
    EXPECT_FALSE(Host().ListModel().Find(kQuarterlyResults)) << "the list of News no longer shows it";
    EXPECT_EQ(Host().TreeModel().Find(kQuarterlyResults)->Parent()->Key(), kArchive);
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true)->ParentGuid(), kArchive);
}

TEST_F(HostFixture, delete_moves_the_node_into_its_recycler_and_out_of_both_views) {
    Run("expand /Channels\nexpand /Channels/News\nclick /Channels/News\ndelete \"/Channels/News/Quarterly Results\"\n");
    // This first delete is really a move, so it raises the same four events as a drag, with the
    // recycler as the new parent.
    EXPECT_EQ(Events(), (std::vector{Event("Deleted", LinkPath(kNews, kQuarterlyResults)),
                                     Event("Deleted", NodePath(kQuarterlyResults)),
                                     Event("Added", LinkPath(kChannelsRecycler, kQuarterlyResults)),
                                     Event("Added", NodePath(kQuarterlyResults))}));
    EXPECT_FALSE(Host().TreeModel().Find(kQuarterlyResults));
    EXPECT_FALSE(Host().ListModel().Find(kQuarterlyResults));

    // The event record keeps growing through the test, so its length is noted here to separate the
    // second delete from the first.
    const std::size_t before = Events().size();
    // The node is in neither view by now, so the script names it by its key instead of a path.
    Run("delete " + kQuarterlyResults + "\n");
    // One local copy supplies both iterators below, which must belong to the same vector.
    const std::vector<outside::DeliveredEvent> all = Events();
    // Nothing is added this time, and the node's event comes before its link's, the reverse of the
    // order in a move.
    EXPECT_EQ(std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              (std::vector{Event("Deleted", NodePath(kQuarterlyResults)),
                           Event("Deleted", LinkPath(kChannelsRecycler, kQuarterlyResults))}))
        << "from the recycler it goes for good";
    EXPECT_THROW(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true), com::Error);
}

// Records the menus the host would show.
class RecordingPresenter final : public deskhost::MenuPresenter {
public:
    // Keeps a copy and returns at once without choosing a command, so the states can be compared
    // after all the clicks are done.
    void ShowMenu(const deskhost::MenuState& state) override { shown.push_back(state); }
    bool ConfirmDelete(const std::string&) override { return true; }
    std::vector<deskhost::MenuState> shown;
};

TEST_F(HostFixture, a_right_click_shows_the_menu_of_what_the_clicked_node_allows) {
    RecordingPresenter presenter;
    Host().SetMenuPresenter(&presenter);
    Run("expand /Channels\nclick /Channels/News\n");
    using deskhost::MenuCommand;
    // Finds the point where the node is drawn and presses and releases button 2 there, so the menu
    // is reached through mouse input.
    const auto rightClick = [&](controls::TreeView& tree, const std::string& key) {
        const auto [x, y] = tree.PointOf(tree.Find(key));
        tree.UserMouseDown(2, 0, x, y);
        tree.UserMouseUp(2, 0, x, y);
    };
    rightClick(Host().TreeModel(), Host().RootKey());
    rightClick(Host().TreeModel(), kNews);
    const auto [x, y] = Host().ListModel().PointOf(Host().ListModel().Find(kQuarterlyResults));
    Host().ListModel().UserClickAt(x, y, 2);
    // Stops the test on a wrong count, because the loop below indexes three entries.
    ASSERT_EQ(presenter.shown.size(), 3u);
    struct Expected {
        std::string key;
        bool rename, newChannel, approve, report;
    };
    // The rows follow the order of the clicks. The root offers only a report besides Refresh, a
    // channel can also be renamed or take a new channel, and a posting can be approved but not
    // reported on, as it is no container.
    const Expected expected[]{{Host().RootKey(), false, false, false, true}, {kNews, true, true, false, true},
                              {kQuarterlyResults, true, false, true, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].key);
        const deskhost::MenuState& state = presenter.shown[i];
        EXPECT_EQ(state.key, expected[i].key);
        EXPECT_TRUE(state.Enabled(MenuCommand::Refresh));
        EXPECT_EQ(state.Enabled(MenuCommand::Rename), expected[i].rename);
        // Delete shares the rename flag, since the two are allowed together in all three rows.
        EXPECT_EQ(state.Enabled(MenuCommand::Delete), expected[i].rename);
        EXPECT_EQ(state.Enabled(MenuCommand::NewChannel), expected[i].newChannel);
        EXPECT_FALSE(state.Enabled(MenuCommand::NewFolder));
        EXPECT_EQ(state.Enabled(MenuCommand::Approve), expected[i].approve);
        EXPECT_EQ(state.Enabled(MenuCommand::Report), expected[i].report);
    }
    // The presenter is a local of this test while the host belongs to the fixture, so the host
    // must not keep its address.
    Host().SetMenuPresenter(nullptr);
}

TEST_F(HostFixture, a_new_channel_appears_below_its_filled_parent_and_in_the_list_showing_it) {
    Run("expand /Channels\nexpand /Channels/News\nclick /Channels/News\n");
    Host().RunMenuCommand(deskhost::MenuCommand::NewChannel, kNews, "Sports");
    // Held in a local because the iterator found next points into it. The new node's key is not
    // known beforehand, so it is looked up by its text.
    const auto items = Host().ListModel().Items();
    const auto created = std::ranges::find_if(items, [](const auto& item) { return item->Text() == "Sports"; });
    ASSERT_NE(created, items.end());
    const std::string key = (*created)->Key();
    EXPECT_EQ(Host().TreeModel().Find(key)->Parent()->Key(), kNews);
    // For a new node the node's event precedes its link's, whereas a move adds the link first.
    EXPECT_EQ(Events(), (std::vector{Event("Added", NodePath(key)), Event("Added", LinkPath(kNews, key))}));
}

TEST_F(HostFixture, refresh_reads_again_what_changed_on_the_server_behind_the_views) {
    Run("expand /Channels\nexpand /Channels/News\nclick /Channels/News\n");
    Host().Content().Rename(kQuarterlyResults, "Renamed Elsewhere");  // no event reaches the host
    // The views keep their own copy of the text, so the old name stays until a refresh.
    EXPECT_EQ(Host().ListModel().Find(kQuarterlyResults)->Text(), "Quarterly Results");
    Run("refresh\n");
    EXPECT_EQ(Host().ListModel().Find(kQuarterlyResults)->Text(), "Renamed Elsewhere");
    EXPECT_EQ(TreeText(Host(), kQuarterlyResults), "Renamed Elsewhere");
}

TEST_F(HostFixture, a_failing_write_shows_the_error_dialog_texts_and_changes_nothing) {
    Run("expand /Channels\nclick /Channels/News\n");
    // Set only after the views are filled, so that the rename is the call that meets the failure.
    Host().Content().Faults().FailCall("Write", 1, -2147217900, "The server refused the write");
    const std::string out = Run("rename \"/Channels/News/Quarterly Results\" Annual Results\n");
    EXPECT_THAT(out, HasSubstr("error: An unexpected error has occurred.\n"
                               "error: Please record and report details to the appropriate administrator.\n"));
    EXPECT_THAT(out, HasSubstr("The server refused the write"));
    // The list must not be left showing a name that the server did not store.
    EXPECT_EQ(Host().ListModel().Find(kQuarterlyResults)->Text(), "Quarterly Results");
    EXPECT_TRUE(Events().empty());
    // The busy state has to be released when a command fails, too.
    EXPECT_FALSE(Host().MainWindow()->Frame().IsBusy());
}

TEST_F(HostFixture, a_line_that_cannot_run_is_reported_and_the_script_goes_on) {
    struct Case {
        const char* line;
        const char* report;
    };
    // No earlier case expands the tree, so /Channels/News exists on the server without being
    // shown. That is why it gives a different report from /Nowhere, which does not exist at all.
    const Case cases[]{
        {"bogus", "deskhost: line 1: unknown command 'bogus'"},
        {"expand /Nowhere", "deskhost: line 1: no node '/Nowhere': 'Quorvane Sample Server' has no child 'Nowhere'"},
        {"click /Channels/News", "deskhost: line 1: '/Channels/News' is not shown in the tree"},
        {"select /Channels/News", "deskhost: line 1: '/Channels/News' is not shown in the list"},
        {"move /Channels", "deskhost: line 1: usage: move PATH TOPATH"},
        {"dump everything", "deskhost: line 1: usage: dump tree|list|events|report|package|recent|editor|channel"},
        {"report \"/Channels/News/Quarterly Results\"",
         "deskhost: line 1: '/Channels/News/Quarterly Results' is not a container"},
        {"sort Colour", "deskhost: line 1: the list has no column 'Colour'"},
        {"rename \"/Channels", "deskhost: line 1: a quote is not closed"},
        {"screenshot x.png", "deskhost: line 1: screenshot needs the Qt front end, which this build of deskhost lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream script(std::string(c.line) + "\ndump events\n");
        // Without clearing, the echoed dump line of an earlier case would satisfy the last check
        // for a later one.
        m_out.str("");
        EXPECT_EQ(m_runner->Run(script), 1);
        EXPECT_THAT(m_out.str(), HasSubstr(std::string(c.report) + "\n"));
        EXPECT_THAT(m_out.str(), HasSubstr("> dump events\n")) << "the next line still ran";
    }
}

TEST_F(HostFixture, widget_geometry_is_kept_in_the_settings_between_runs) {
    Host().ListWidget().SetWidgetSizeUsingRegistry(0, 5000, 0, 9000);
    Reopen();
    // The starting values differ from the stored ones, so a call that filled in nothing would fail
    // the comparison.
    int32_t top = -1, height = 0, left = -1, width = 0;
    Host().ListWidget().GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ((std::array{top, height, left, width}), (std::array{0, 5000, 0, 9000}));
    // The four numbers are stored as one text, in the order top, height, left, width.
    EXPECT_EQ(Host().MainWindow()->Settings()->Item("frmDeskhostlvContainer").ToString(), "0,5000,0,9000");
}

TEST_F(HostFixture, a_second_run_opens_the_database_as_the_first_left_it) {
    Run("expand /Channels\nclick /Channels/News\nrename \"/Channels/News/Quarterly Results\" Annual Results\n");
    Reopen();
    // A fresh import of the site would bring back Quarterly Results, so the new name shows that
    // the existing database was used.
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true)->Name(), "Annual Results");
}

TEST(CommandLine, defaults_live_under_the_xdg_folders_and_bad_arguments_say_what_is_wrong) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    const deskhost::HostOptions options = deskhost::ParseCommandLine(std::vector<std::string>{"--headless"});
    EXPECT_EQ(options.site, deskhost::DefaultSite());
    EXPECT_EQ(options.database, fs::path("/tmp/xdg-data/quorvane/deskhost/site.db"));
    EXPECT_EQ(options.settings, fs::path("/tmp/xdg-config/quorvane/deskhost/settings.db"));
    EXPECT_FALSE(options.script);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/someone", 1);
    // A relative XDG path is ignored, so the folders fall back to those below HOME.
    EXPECT_EQ(deskhost::DataFolder(), fs::path("/home/someone/.local/share/quorvane/deskhost"));
    EXPECT_EQ(deskhost::ParseCommandLine(std::vector<std::string>{"--headless"}).settings,
              fs::path("/home/someone/.config/quorvane/deskhost/settings.db"));
    const std::vector<std::string> other{"--site", "/sites/intranet.json"};
    // The database takes its name from the site file, so intranet.json leads to intranet.db.
    EXPECT_EQ(deskhost::ParseCommandLine(other).database, fs::path("/home/someone/.local/share/quorvane/deskhost/intranet.db"));

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused{
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--site"}, "--site needs a value"},
        {{"--script", "tour.txt"}, "--script needs --headless"},
        {{"-style"}, "-style needs a value"},
        {{"--style="}, "--style= needs a value"},
        {{"-reverse=yes"}, "-reverse=yes: -reverse takes no value"},
        {{"-stylish", "x"}, "unknown argument '-stylish'"},
    };
    // Qt's standard options pass, with their values, in each of Qt's spellings.
    const std::vector<std::string> toolkit{"-style", "fusion", "--stylesheet=a.qss", "-reverse", "--platform", "xcb",
                                           "--headless"};
    // The values fusion and xcb would be refused as unknown arguments if they were not consumed
    // along with their options.
    EXPECT_TRUE(deskhost::ParseCommandLine(toolkit).headless);
    EXPECT_TRUE(deskhost::ParseCommandLine(std::vector<std::string>{"--version"}).version);

    for (const auto& [arguments, text] : refused) {
        try {
            deskhost::ParseCommandLine(arguments);
            // Reached only when nothing was thrown; without it, a wrongly accepted argument would
            // pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const com::Error& error) {
            EXPECT_EQ(error.Number(), com::err::InvalidArgument);
            EXPECT_THAT(error.Description(), HasSubstr(text));
        }
    }
}

}  // namespace
}  // namespace host_test
