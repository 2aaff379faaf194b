// RevealNodeInTree of DlgCmn over a channel tree of the sample site.
#include "ItemSelectFixture.h"

#include "itemselect/DlgCmn.h"

#include "OxCliCmn/GalleryTree.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/TreePlaceholders.h"

#include "interfaces/NodeTypeMask.h"

namespace itemselect_test {

namespace {
class Reveal : public ItemSelectFixture {
protected:
    // With expand the root channel is opened and its children are in the tree; without it only the
    // root channel itself is shown.
    void FillChannels(bool expand) {
        OxCliCmn::FillContainerTree(tree, site->Server(), site->Session(), ox::ntChannel, 0, false, 1, expand);
    }
    // Fetches the node first, so a reveal starts from a node object as the dialogs would hand it
    // over, not from a GUID.
    bool RevealGuid(const std::string& guid) {
        const auto node = OxCliCmn::FetchNode(site->Session(), site->Server(), guid, false, true);
        return Panelkit::DlgCmn::RevealNodeInTree(site->Session(), site->Server(), tree, node, 1);
    }

    com::Ptr<controls::TreeView> tree = testing_shared::IconTree();
};
}  // namespace

// News is in the tree but its branch is not filled, so Local News can appear only if the reveal
// fills News on the way down. The assertion before the call makes sure the node was not there
// already.
TEST_F(Reveal, a_node_three_levels_deep_opens_its_missing_ancestor_and_is_selected) {
    FillChannels(true);
    ASSERT_FALSE(tree->Find(guid::LocalNews));
    EXPECT_TRUE(RevealGuid(guid::LocalNews));
    const auto localNews = tree->Find(guid::LocalNews);
    ASSERT_TRUE(localNews);
    EXPECT_EQ(localNews->Parent()->Key(), guid::News);
    EXPECT_TRUE(localNews->Selected());
    EXPECT_EQ(tree->SelectedItem(), localNews);
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(tree->Find(guid::News)));
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(localNews)) << "its own branch is filled too";
    EXPECT_EQ(CompactOption(), "False");
}

// Even without a climb the node's branch gets filled, which brings in Local News as its one child.
TEST_F(Reveal, a_node_already_shown_is_selected_and_filled) {
    FillChannels(true);
    EXPECT_TRUE(RevealGuid(guid::News));
    EXPECT_EQ(tree->SelectedItem()->Key(), guid::News);
    EXPECT_EQ(tree->Find(guid::News)->Children(), 1);
    EXPECT_TRUE(tree->Find(guid::LocalNews));
}

// Both cases return false and leave the selection empty, although the tree does show Channels.
TEST_F(Reveal, no_node_or_a_direct_child_of_the_root_reveals_nothing) {
    FillChannels(true);
    EXPECT_FALSE(Panelkit::DlgCmn::RevealNodeInTree(site->Session(), site->Server(), tree, nullptr, 1));
    EXPECT_FALSE(RevealGuid(guid::Channels));
    EXPECT_FALSE(tree->SelectedItem());
}

// News is not in the closed tree, so the climb from Local News finds no shown ancestor to open
// before it arrives at the root.
TEST_F(Reveal, a_climb_that_reaches_the_root_without_meeting_the_tree_fails) {
    FillChannels(false);  // the root channel is shown but not open
    EXPECT_FALSE(RevealGuid(guid::LocalNews));
    EXPECT_FALSE(tree->Find(guid::LocalNews));
    EXPECT_FALSE(tree->SelectedItem());
}

// The node is fetched while the server still works. Dropping the cache then forces the reveal to
// ask again and meet the fault, which it turns into false without showing an error dialog.
TEST_F(Reveal, a_failing_server_gives_false_without_a_report) {
    FillChannels(true);
    const auto node = OxCliCmn::FetchNode(site->Session(), site->Server(), guid::LocalNews, false, true);
    site->DropCache();
    site->Faults().FailEvery("GetNodeByGuid", -2147220002, "The server went away.");
    EXPECT_FALSE(Panelkit::DlgCmn::RevealNodeInTree(site->Session(), site->Server(), tree, node, 1));
    EXPECT_TRUE(outside::CommonDialogObject::Calls().empty());
}

}  // namespace itemselect_test
