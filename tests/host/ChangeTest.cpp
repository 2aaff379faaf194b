// Changes the host makes, as a person makes them in both views, on a small site: after each
// step both views show the server as it is now, and a Refresh after the pressed node left the
// tree starts from what is still there.
#include "SmallSiteFixture.h"

#include "host/ViewDump.h"

#include "OxCliCmn/TreePlaceholders.h"

#include "contracts/IPopulate.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <algorithm>

namespace host_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Takes a copy, so the caller's order is untouched. Comparing two sorted lists ignores the order
// shown but still notices a missing, extra or doubled key.
std::vector<std::string> Sorted(std::vector<std::string> keys) {
    std::ranges::sort(keys);
    return keys;
}

// What a fresh provider gives as the container's children now.
std::vector<std::string> ServerChildren(deskhost::DeskHost& host, const std::string& key) {
    // A provider is created for each call and initialised with the host's own session and server,
    // so the answer does not come from the provider a widget is already holding.
    const com::Ptr<com::Unknown> made = com::Registry::Instance().CreateObject("Panelkit.CPopulateQuorvaneObjects");
    com::CallMethod(made, "Init", {com::Variant(host.Content().Session()), com::Variant(host.Content().Server()), false});
    const com::Ptr<Panelkit::IPopulate> provider = com::Query<Panelkit::IPopulate>(made);
    bool refresh = true;
    provider->SetContainerKey(key, refresh);
    std::vector<std::string> keys;
    // The provider can count children that it does not consider valid to use. Those are left out,
    // since the views are compared with the usable ones alone.
    for (int32_t i = 0; i < provider->Count(); ++i)
        if (const std::string child = provider->Item(com::Variant(i)); provider->IsValidToUseNode(child)) keys.push_back(child);
    return Sorted(std::move(keys));
}

// Every read tree branch and the list hold the server's children, and describing each shown
// node and item afresh changes nothing.
void ExpectViewsMatchTheServer(deskhost::DeskHost& host) {
    controls::TreeView& tree = host.TreeModel();
    for (const com::Ptr<controls::Node>& node : tree.AllNodes()) {
        // Nodes without a key, and branches that have not been filled yet, have no real children
        // to compare. A collapsed branch that was filled earlier is still checked.
        if (node->Key().empty() || !OxCliCmn::IsBranchFilled(node)) continue;
        std::vector<std::string> shown;
        for (const com::Ptr<controls::Node>& child : node->ChildNodes()) shown.push_back(child->Key());
        EXPECT_EQ(Sorted(shown), ServerChildren(host, node->Key())) << "below " << node->Text();
    }
    std::vector<std::string> listed;
    for (const com::Ptr<controls::ListItem>& item : host.ListModel().Items()) listed.push_back(item->Key());
    EXPECT_EQ(Sorted(listed), ServerChildren(host, host.List().CurrentContainerKey())) << "in the list";

    // Both views are dumped before anything is described again. If a change had left an old text
    // or icon behind, the refreshes below would alter the dump, and the comparison at the end
    // would fail.
    const std::string treeShown = deskhost::DumpTree(tree);
    const std::string listShown = deskhost::DumpList(host.ListModel(), host.List().CurrentContainerKey());
    for (const com::Ptr<controls::Node>& node : tree.AllNodes())
        if (!node->Key().empty()) host.TreeWidget().RefreshItemDisplay(node->Key());
    // Goes through the keys collected above and not the live items, so the loop does not depend on
    // what a refresh does to the item collection.
    for (const std::string& key : listed) host.ListWidget().RefreshItemDisplay(key);
    EXPECT_EQ(deskhost::DumpTree(tree), treeShown);
    EXPECT_EQ(deskhost::DumpList(host.ListModel(), host.List().CurrentContainerKey()), listShown);
}

// Runs host scripts and compares both views with the server after each one. The small readers
// below dereference what Find returns, so the key they are given must be present in that view.
class ChangeFixture : public SmallSiteFixture {
protected:
    // Runs the steps; none may show an error.
    void Step(const std::string& script) {
        // Names the script in any failure reported below. Both checks use EXPECT, so the views are
        // compared even after a script that printed an error, and an empty script performs the
        // comparison alone.
        SCOPED_TRACE(script);
        EXPECT_THAT(Run(script), Not(HasSubstr("error:")));
        ExpectViewsMatchTheServer(Host());
    }
    std::string TreeImage(const std::string& key) { return Host().TreeModel().Find(key)->Image().ToString(); }
    std::string ListIcon(const std::string& key) { return Host().ListModel().Find(key)->SmallIcon().ToString(); }
    bool ListGhosted(const std::string& key) { return Host().ListModel().Find(key)->Ghosted(); }
};

// One way for the pressed node to vanish from the tree, with the node from which a refresh is then
// expected to start.
struct LeftTheTree {
    const char* flow;
    std::string script;  // leaves the pressed node out of the tree
    std::string gone;
    std::string start;  // pressed and refreshed instead
};

// GoogleTest finds this overload through the parameter's namespace and prints the flow's name in
// place of the raw bytes of the struct.
void PrintTo(const LeftTheTree& flow, std::ostream* out) { *out << flow.flow; }

// Joins the script helpers of ChangeFixture with the parameter interface, so that TEST_P can use
// both.
class RefreshFixture : public ChangeFixture, public ::testing::WithParamInterface<LeftTheTree> {};

TEST_P(RefreshFixture, refresh_after_the_pressed_node_left_the_tree_starts_from_its_nearest_shown_ancestor) {
    const LeftTheTree& c = GetParam();
    Step(c.script);
    ASSERT_FALSE(Host().TreeModel().Find(c.gone));
    // The rename goes straight to the content server, so the views do not hear of it. The new name
    // can then appear in the tree only if the refresh reads the start node again.
    Host().Content().Rename(c.start, "Renamed Behind The Views");
    Step("refresh\n");
    const com::Ptr<controls::Node> start = Host().TreeModel().Find(c.start);
    EXPECT_TRUE(start->Selected());
    EXPECT_EQ(start->Text(), "Renamed Behind The Views") << "read again";
    EXPECT_EQ(Host().List().CurrentContainerKey(), c.start);
    // The start node is now the selected one, so a second refresh has to work from there as well.
    Step("refresh\n");
}

// The expected start depends on what was visible. With Pages open, deleting Home falls back to
// Pages; with Folders collapsed, Pages is hidden too, so the start is Folders. In both drags
// Weather has not been read, so the moved report has no node there and its old parent Sport is the
// start. The flow becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Flows, RefreshFixture,
    ::testing::Values(
        LeftTheTree{"deleted_into_a_recycler_the_tree_never_shows",
                    "expand /Folders\nexpand /Folders/Pages\nclick /Folders/Pages/Home\ndelete /Folders/Pages/Home\n",
                    kHome, kPages},
        LeftTheTree{"deleted_while_its_parent_was_collapsed",
                    "expand /Folders\nexpand /Folders/Pages\nclick /Folders/Pages/Home\ncollapse /Folders\n"
                    "delete /Folders/Pages/Home\n",
                    kHome, kSmallFolders},
        LeftTheTree{"dragged_in_the_tree_onto_a_branch_not_read_yet",
                    "expand /Channels\nexpand /Channels/Sport\nclick /Channels/Weather\n"
                    "click \"/Channels/Sport/Match Report\"\nmove \"/Channels/Sport/Match Report\" /Channels/Weather\n",
                    kMatchReport, kSport},
        LeftTheTree{"dragged_from_the_list_onto_a_branch_not_read_yet",
                    "expand /Channels\nexpand /Channels/Sport\nclick /Channels/Sport\n"
                    "click \"/Channels/Sport/Match Report\"\nmove \"/Channels/Sport/Match Report\" /Channels/Weather\n",
                    kMatchReport, kSport}),
    [](const ::testing::TestParamInfo<LeftTheTree>& info) { return std::string(info.param.flow); });

TEST_F(ChangeFixture, refresh_after_the_pressed_node_moved_within_the_tree_refreshes_it_there) {
    // Weather is expanded before the move, so its branch has been read and the report gets a node
    // there. That is the difference from the dragged cases above, where the node leaves the tree.
    Step("expand /Channels\nexpand /Channels/Sport\nclick /Channels/Weather\nexpand /Channels/Weather\n"
         "click \"/Channels/Sport/Match Report\"\nmove \"/Channels/Sport/Match Report\" /Channels/Weather\n");
    ASSERT_EQ(Host().TreeModel().Find(kMatchReport)->Parent()->Key(), kWeather);
    Step("refresh\n");
    EXPECT_TRUE(Host().TreeModel().Find(kMatchReport)->Selected());
}

// Refresh (the menu, F5) reads both views again and leaves them as the person had them.
TEST_F(ChangeFixture, refresh_keeps_open_branches_selection_and_top_rows_of_both_views) {
    // The last click leaves the list on Channels with Weather selected, while the tree has two
    // branches open below Channels.
    Step("expand /Channels\nexpand /Channels/Sport\nexpand /Channels/Weather\nclick /Channels/Sport\n"
         "select \"/Channels/Sport/Match Report\"\nclick /Channels\nselect /Channels/Weather\n");
    controls::TreeView& tree = Host().TreeModel();
    controls::ListView& list = Host().ListModel();
    // Each view gets a top row of its own choosing, so a refresh that scrolled back to the start
    // would be noticed.
    tree.SetFirstVisible(tree.Find(kMatchReport));
    list.SetFirstVisible(list.Find(kWeather));
    Host().Content().Rename(kSport, "Sports");  // behind the views
    Step("refresh\n");
    EXPECT_EQ(tree.Find(kSport)->Text(), "Sports") << "read again";
    EXPECT_TRUE(tree.Find(kSport)->Expanded() && tree.Find(kWeather)->Expanded());
    EXPECT_EQ(tree.FirstVisible()->Key(), kMatchReport);
    EXPECT_EQ(list.SelectedItem()->Key(), kWeather);
    EXPECT_EQ(list.FirstVisible()->Key(), kWeather);
}

// A node moved onto a branch the tree has read comes back there as the person had it.
TEST_F(ChangeFixture, a_branch_moved_in_the_tree_stays_open_selected_and_on_top_under_its_new_parent) {
    Step("expand /Channels\nexpand /Channels/Sport\nexpand /Channels/Weather\nclick /Channels/Weather\n");
    controls::TreeView& tree = Host().TreeModel();
    tree.SetFirstVisible(tree.Find(kWeather));
    Step("move /Channels/Weather /Channels/Sport\n");
    const com::Ptr<controls::Node> weather = tree.Find(kWeather);
    ASSERT_EQ(weather->Parent()->Key(), kSport);
    EXPECT_TRUE(weather->Expanded());
    EXPECT_EQ(weather->Child()->Key(), kForecast);
    EXPECT_TRUE(weather->Selected());
    // Compares the node object itself and not just its key: the top row must be the very node
    // found under the new parent.
    EXPECT_EQ(tree.FirstVisible(), weather);
    // The path starts below Sport because the first move put Weather there. Bin has not been
    // opened, so Weather becomes a hidden child and cannot be the top row itself.
    Step("move /Channels/Sport/Weather /Channels/Bin\n");  // the empty recycler, closed
    ASSERT_EQ(tree.Find(kWeather)->Parent()->Key(), kBin);
    EXPECT_TRUE(tree.Find(kWeather)->Expanded() && tree.Find(kWeather)->Selected());
    EXPECT_EQ(tree.FirstVisible()->Key(), kBin) << "the closed recycler stands for the hidden top row";
}

// Follows one recycler and one channel through delete, move, approve, create and rename. The
// recycler's icon is the witness: it must change in both views when its first child arrives and
// change back when the last one leaves.
TEST_F(ChangeFixture, every_change_describes_again_what_it_touched_in_both_views) {
    Step("expand /Channels\nexpand /Channels/Sport\nclick /Channels\n");
    EXPECT_EQ(TreeImage(kBin), "RECYCLE");
    EXPECT_EQ(ListIcon(kBin), "RECYCLE");

    Step("delete \"/Channels/Sport/Match Report\"\n");  // into the empty recycler, which the tree shows
    EXPECT_EQ(TreeImage(kBin), "RECYCLE_NONEMPTY");
    EXPECT_EQ(ListIcon(kBin), "RECYCLE_NONEMPTY");

    Step("expand /Channels/Bin\nmove \"/Channels/Bin/Match Report\" /Channels/Sport\n");  // out again
    EXPECT_EQ(TreeImage(kBin), "RECYCLE");
    EXPECT_EQ(ListIcon(kBin), "RECYCLE");

    // The list goes on showing Sport's items after Sport itself was deleted, so they have to be
    // described again although they were not deleted one by one.
    Step("click /Channels/Sport\ndelete /Channels/Sport\n");  // the channel the list shows
    EXPECT_EQ(TreeImage(kBin), "RECYCLE_NONEMPTY");
    EXPECT_TRUE(ListGhosted(kMatchReport) && ListGhosted(kTransfers)) << "deep in the recycler now";

    Step("move /Channels/Bin/Sport /Channels\n");
    EXPECT_EQ(TreeImage(kBin), "RECYCLE");
    EXPECT_FALSE(ListGhosted(kMatchReport) || ListGhosted(kTransfers));

    Step("expand /Channels/Sport\n");
    // The icon before approval is kept for comparison, so the test needs no knowledge of the
    // icon's name.
    const std::string waiting = ListIcon(kMatchReport);
    Host().RunMenuCommand(deskhost::MenuCommand::Approve, kMatchReport);
    // The approval did not go through a script, so this empty step exists for its comparison of
    // the views with the server.
    Step("");
    EXPECT_NE(ListIcon(kMatchReport), waiting);
    EXPECT_EQ(TreeImage(kMatchReport), ListIcon(kMatchReport));

    // Creates a channel directly in the emptied recycler, which must fill its icon just as a
    // delete does.
    Host().RunMenuCommand(deskhost::MenuCommand::NewChannel, kBin, "Old Stories");
    Step("rename /Channels/Sport/Transfers Transfer Window\n");
    EXPECT_EQ(TreeImage(kBin), "RECYCLE_NONEMPTY");
    EXPECT_EQ(Host().TreeModel().Find(kTransfers)->Text(), "Transfer Window");
}

TEST_F(ChangeFixture, channels_and_folders_are_renamed_in_place_in_the_tree_and_the_server_root_is_not) {
    Step("expand /Channels\nexpand /Folders\nrename /Channels/Weather Climate\nrename /Folders/Pages Web Pages\n");
    // Each rename sends exactly one event, in the order of the script, and the event path is built
    // from the node's key and not from its name.
    EXPECT_EQ(Events(), (std::vector{Event("Modified", NodePath(kWeather)), Event("Modified", NodePath(kPages))}));
    EXPECT_EQ(Host().TreeModel().Find(kWeather)->Text(), "Climate");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kPages, true)->Name(), "Web Pages");
    controls::TreeView& tree = Host().TreeModel();
    EXPECT_FALSE(tree.UserBeginLabelEdit(tree.Find(Host().RootKey())));
    // The refused edit of the root must leave no trace: still the two events from before, and no
    // error dialog.
    EXPECT_TRUE(Events().size() == 2 && m_driver.ErrorDialogs().empty());
}

}  // namespace
}  // namespace host_test
