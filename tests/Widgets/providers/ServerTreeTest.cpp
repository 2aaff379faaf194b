// The server-object provider inside real tree and list widgets over the sample site.
#include "SampleSite.h"
#include "ServerFixture.h"
#include "WidgetHarness.h"

#include "RecordingDisplays.h"
#include "RecordingErrorDialog.h"

#include "providers/CPopulateQuorvaneObjects.h"

#include "interfaces/NodeTypeMask.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <unistd.h>

namespace providers_test {

namespace {
using outside::Operation;
using widgets_test::ShownErrors;

// Puts a tree with the server node at its top over the sample site. Children appear only when a
// test expands their parent, so a test has to open the path from the top down before it can look
// at a deeper node.
class ServerTreeTest : public ServerFixture {
protected:
    void SetUp() override {
        OpenSampleSite();
        // The list of shown errors is shared by the tests in the process, so errors of an earlier
        // test would otherwise be counted here.
        ShownErrors().clear();
        m_provider->Init(Session(), Server(), false);
        m_tree = MakeTree(m_wiring, com::Make<NamingDisplay>(NodeNames(Session(), Server())), m_provider, Session(),
                          Server());
        m_tree->Add(sample::Server);
    }

    // Takes effect on later fills, so a test sets it before it expands anything.
    void Filter(int32_t mask) { m_provider->SetFilter(mask); }

    Wiring m_wiring;
    com::Ptr<Panelkit::CPopulateQuorvaneObjects> m_provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
    com::Ptr<Panelkit::QVTreeview> m_tree;
};
}  // namespace

TEST_F(ServerTreeTest, top_level_shows_the_four_roots_by_name_whatever_the_filter) {
    Filter(ox::ntPage);
    m_tree->Expand(sample::Server);
    EXPECT_EQ(ChildTexts(m_tree, sample::Server),
              (std::vector<std::string>{"Channels", "Folders", "Resources", "Templates"}));
    for (const std::string& root : {sample::Channels, sample::Folders, sample::Templates, sample::Resources})
        EXPECT_TRUE(HasPlaceholder(m_tree, root)) << root;
}

// Neither hidden node may be anywhere in the tree: one carries flag 128 besides flag 4, the other
// lacks flag 4. The keys are compared as sets because their order is not the point here.
TEST_F(ServerTreeTest, a_channel_shows_sub_channels_and_postings_and_skips_hidden_ones) {
    m_tree->Expand(sample::Server);
    m_tree->Expand(sample::Channels);
    const std::vector<std::string> channels = ChildKeys(m_tree, sample::Channels);
    EXPECT_EQ(std::set<std::string>(channels.begin(), channels.end()),
              (std::set<std::string>{sample::News, sample::PressReleases, sample::Archive, sample::Highlights}));
    EXPECT_FALSE(m_tree->tvContainerNodes()->Find(sample::HiddenDrafts));
    EXPECT_FALSE(m_tree->tvContainerNodes()->Find(sample::Staging));
    m_tree->Expand(sample::News);
    EXPECT_EQ(ChildTexts(m_tree, sample::News),
              (std::vector<std::string>{"Draft: Merger Rumours", "Event Recap", "Local News", "New Office Opens",
                                        "Old Announcement", "Product Launch", "Quarterly Results",
                                        "Removed Story", "Retracted Statement"}));
}

TEST_F(ServerTreeTest, placeholders_go_exactly_to_nodes_with_children) {
    m_tree->Expand(sample::Server);
    m_tree->Expand(sample::Channels);
    m_tree->Expand(sample::News);
    // Checks both directions in one pass: Local News must have a placeholder, and each of its
    // siblings must have none.
    for (const std::string& key : ChildKeys(m_tree, sample::News))
        EXPECT_EQ(HasPlaceholder(m_tree, key), key == sample::LocalNews) << key;
    m_tree->Expand(sample::LocalNews);
    for (const std::string& key : ChildKeys(m_tree, sample::LocalNews)) EXPECT_FALSE(HasPlaceholder(m_tree, key));
}

// Without a filter News shows nine children, as the test of the channels above expects; with
// channels only, Local News alone is left. The path down to News stays open because the roots
// ignore the filter and the nodes on the way are channels.
TEST_F(ServerTreeTest, a_filter_below_the_top_restricts_what_a_branch_shows) {
    Filter(ox::ntChannel);
    m_tree->Expand(sample::Server);
    m_tree->Expand(sample::Channels);
    m_tree->Expand(sample::News);
    EXPECT_EQ(ChildKeys(m_tree, sample::News), std::vector<std::string>{sample::LocalNews});
}

TEST_F(ServerTreeTest, a_server_fault_during_a_fill_is_reported_by_the_tree_and_ends_the_busy_state) {
    m_tree->Expand(sample::Server);
    m_content->Calls().Clear();
    // The fault is set after the server node was filled, so the roots are in place and it is the
    // fill of Channels that fails.
    m_content->Faults().FailCall("GetNodeByGuid", 3, -2147220000, "The server went away.");
    m_tree->Expand(sample::Channels);
    // Stops the test if no error was shown, because the next step reads the first element.
    ASSERT_EQ(ShownErrors().size(), 1u);
    // The server left a record of the failure, so the details show it with the client's site.
    const std::string& details = ShownErrors()[0].details;
    EXPECT_NE(details.find("Description: \t\tThe server went away.\r\n"), std::string::npos) << details;
    EXPECT_NE(details.find("Client Source: \t\tQVTreeview::tvContainerNodes_Expand()\r\n"), std::string::npos)
        << details;
    // A fill that fails must still undo each busy step it began, or the window would stay busy.
    // Expand itself returns normally, since the tree has already reported the error.
    EXPECT_EQ(m_wiring.mainWindow->busyDepth, 0);
}

}  // namespace providers_test

namespace providers_test {

namespace {
// The list's server shares its database file with a second client, whose writes the list's
// cached nodes do not see until the list refreshes.
class ServerListTest : public ServerFixture {
protected:
    // A database in memory could not be opened by the second client, so this fixture uses a file.
    // The process id keeps test processes running at the same time apart, and because ids are used
    // again, a file left by an earlier run is removed first.
    void SetUp() override {
        m_file = std::filesystem::temp_directory_path() / ("providers-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(m_file);
        m_content = outside::ContentServer::OpenFile(m_file);
        m_content->ImportSite(kSamples / "site.json");
        m_provider->Init(Session(), Server(), false);
        m_list = MakeList(m_wiring, com::Make<NamingDisplay>(NodeNames(Session(), Server())), m_provider, Session(),
                          Server());
    }
    // The order matters: the list lets go first, then the server is closed, and only then is its
    // database file deleted.
    void TearDown() override {
        m_list->UnInit();
        m_content.reset();
        std::filesystem::remove(m_file);
    }
    // Returns texts and not keys, because the test below does not keep the key of the node it
    // creates.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int32_t i = 1; i <= m_list->Count(); ++i) texts.push_back(m_list->ListItems(i)->Text());
        std::ranges::sort(texts);  // as the list shows them, sorted by name
        return texts;
    }

    std::filesystem::path m_file;
    Wiring m_wiring;
    com::Ptr<Panelkit::CPopulateQuorvaneObjects> m_provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
    com::Ptr<Panelkit::QVListview> m_list;
};
}  // namespace

TEST_F(ServerListTest, a_list_shows_the_usable_children_and_its_refresh_reads_a_write_made_elsewhere) {
    m_list->PopulateItems(sample::Channels);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Archive", "Highlights", "News", "Press Releases"}));
    // The second server is a temporary that ends with this statement, so the write is complete and
    // its client gone before the list refreshes.
    outside::ContentServer::OpenFile(m_file)->CreateNode(sample::Channels, "Events", ox::ntChannel);
    // Drops the calls of the setup and the first fill, so the count below covers the refresh
    // alone.
    m_content->Calls().Clear();
    m_list->Refresh();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Archive", "Events", "Highlights", "News", "Press Releases"}));
    // One server refresh serves the whole list; it is not repeated for each of the five children.
    EXPECT_EQ(Calls(Operation::Refresh), 1);
}

}  // namespace providers_test
