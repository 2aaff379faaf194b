// What the person does in a tree beyond the mouse: renaming a node in place.
#include "controls/TreeView.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using controls::Node;
using controls::TreeLabelEdit;
using controls::TreeView;

namespace {

class TreeViewUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree->SetLabelEdit(static_cast<int16_t>(TreeLabelEdit::Automatic));
        a = tree->Add(com::Variant::Missing(), std::nullopt, "a", "Alpha");
        b = tree->Add(com::Variant::Missing(), std::nullopt, "b", "Bravo");
        tree->BeforeLabelEdit.Connect([this](bool& cancel) {
            events.push_back("before " + tree->EditingNode()->Key());
            cancel = refuseBefore;
        });
        tree->AfterLabelEdit.Connect([this](bool& cancel, std::string& text) {
            events.push_back("after " + tree->EditingNode()->Key() + " " + text);
            cancel = cancelAfter;
        });
    }

    com::Ptr<TreeView> tree = com::Make<TreeView>();
    com::Ptr<Node> a, b;
    std::vector<std::string> events;
    bool refuseBefore = false;
    bool cancelAfter = false;
};

}  // namespace

TEST_F(TreeViewUserTest, a_label_edit_selects_the_node_asks_before_and_after_and_keeps_the_typed_text) {
    EXPECT_TRUE(tree->UserEditLabel(b, "Bravissimo"));
    EXPECT_EQ(b->Text(), "Bravissimo");
    EXPECT_EQ(tree->SelectedItem(), b);
    EXPECT_FALSE(tree->EditingNode());
    EXPECT_EQ(events, (std::vector<std::string>{"before b", "after b Bravissimo"}));
}

TEST_F(TreeViewUserTest, refused_before_typing_cancelled_after_or_abandoned_by_escape_the_text_stays) {
    refuseBefore = true;
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    EXPECT_FALSE(tree->UserEndLabelEdit("typed anyway")) << "no editor was open";
    refuseBefore = false;
    cancelAfter = true;
    EXPECT_FALSE(tree->UserEditLabel(a, "Cancelled"));
    cancelAfter = false;
    EXPECT_TRUE(tree->UserBeginLabelEdit(a));
    tree->UserCancelLabelEdit();  // Escape
    EXPECT_FALSE(tree->UserEndLabelEdit("too late"));
    EXPECT_EQ(a->Text(), "Alpha");
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "before a", "after a Cancelled", "before a"}));
}

TEST_F(TreeViewUserTest, a_node_removed_while_edited_is_not_renamed) {
    tree->BeforeLabelEdit.Connect([this](bool&) {
        if (tree->EditingNode() == a) tree->Remove(com::Variant("a"));
    });
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    EXPECT_TRUE(tree->UserBeginLabelEdit(b));
    tree->Remove(com::Variant("b"));
    EXPECT_FALSE(tree->UserEndLabelEdit("gone"));
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "before b"}));
}

TEST_F(TreeViewUserTest, under_manual_label_edit_only_the_program_starts_an_edit) {
    tree->SetLabelEdit(static_cast<int16_t>(TreeLabelEdit::Manual));
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    tree->SetSelectedItem(a);
    tree->UserSlowSecondClick(a);
    EXPECT_FALSE(tree->EditingNode());
    tree->StartLabelEdit();
    EXPECT_EQ(tree->EditingNode(), a);
    EXPECT_TRUE(tree->UserEndLabelEdit("Alphabet"));
    EXPECT_EQ(a->Text(), "Alphabet");
    controls_test::ExpectError(com::err::InvalidArgument, [&] { tree->SetLabelEdit(2); });
    EXPECT_EQ(TreeView().LabelEdit(), static_cast<int16_t>(TreeLabelEdit::Manual)) << "the default";
}

TEST_F(TreeViewUserTest, a_slow_second_click_edits_only_the_node_already_selected) {
    tree->SetSelectedItem(a);
    tree->UserSlowSecondClick(b);
    EXPECT_FALSE(tree->EditingNode());
    tree->UserSlowSecondClick(a);
    EXPECT_EQ(tree->EditingNode(), a);
}
