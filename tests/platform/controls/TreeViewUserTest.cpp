// What the person does in a tree beyond the mouse: renaming a node in place, the keyboard and
// typing ahead.
#include "controls/KeyCodes.h"
#include "controls/TreeView.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using controls::Node;
using controls::TreeLabelEdit;
using controls::TreeView;

namespace {

// Records the label-edit events in order and lets a test decide the answers: the handlers copy the
// two flags into cancel, so a flag must be set before the call it is to affect.
class TreeViewUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Automatic is set because a new tree starts as Manual, under which the user cannot open
        // an editor.
        tree->SetLabelEdit(static_cast<int16_t>(TreeLabelEdit::Automatic));
        a = tree->Add(com::Variant::Missing(), std::nullopt, "a", "Alpha");
        b = tree->Add(com::Variant::Missing(), std::nullopt, "b", "Bravo");
        tree->BeforeLabelEdit.Connect([this](bool& cancel) {
            // The node being edited is already known while this event runs, before the editor is
            // open, and is still known during the event after typing.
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
    // Runs a whole edit in one call, from asking before to keeping the text. Afterwards no node is
    // being edited.
    EXPECT_TRUE(tree->UserEditLabel(b, "Bravissimo"));
    EXPECT_EQ(b->Text(), "Bravissimo");
    EXPECT_EQ(tree->SelectedItem(), b);
    EXPECT_FALSE(tree->EditingNode());
    EXPECT_EQ(events, (std::vector<std::string>{"before b", "after b Bravissimo"}));
}

TEST_F(TreeViewUserTest, refused_before_typing_cancelled_after_or_abandoned_by_escape_the_text_stays) {
    refuseBefore = true;
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    // Ending an edit that never opened returns false and raises no event, which is why the log
    // below has no "after" for it.
    EXPECT_FALSE(tree->UserEndLabelEdit("typed anyway")) << "no editor was open";
    refuseBefore = false;
    cancelAfter = true;
    EXPECT_FALSE(tree->UserEditLabel(a, "Cancelled"));
    cancelAfter = false;
    EXPECT_TRUE(tree->UserBeginLabelEdit(a));
    tree->UserCancelLabelEdit();  // Escape
    EXPECT_FALSE(tree->UserEndLabelEdit("too late"));
    EXPECT_EQ(a->Text(), "Alpha");
    // The refused start, the cancelled edit and the abandoned one give a "before" each. Only the
    // cancelled edit reached the end of typing, so there is a single "after".
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "before a", "after a Cancelled", "before a"}));
}

TEST_F(TreeViewUserTest, a_node_removed_while_edited_is_not_renamed) {
    // Connected after the fixture's handler, which reads the edited node's key and logs it before
    // this one removes the node.
    tree->BeforeLabelEdit.Connect([this](bool&) {
        if (tree->EditingNode() == a) tree->Remove(com::Variant("a"));
    });
    // The node vanished while the tree was asking permission, so no editor opens although no
    // handler set cancel.
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    EXPECT_TRUE(tree->UserBeginLabelEdit(b));
    tree->Remove(com::Variant("b"));
    // Removing the node closed its editor, so the typed text has nowhere to go and no "after b" is
    // logged.
    EXPECT_FALSE(tree->UserEndLabelEdit("gone"));
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "before b"}));
}

TEST_F(TreeViewUserTest, under_manual_label_edit_only_the_program_starts_an_edit) {
    tree->SetLabelEdit(static_cast<int16_t>(TreeLabelEdit::Manual));
    EXPECT_FALSE(tree->UserBeginLabelEdit(a));
    tree->SetSelectedItem(a);
    // The node is selected, so under Automatic this click would start an edit; here only the
    // setting prevents it.
    tree->UserSlowSecondClick(a);
    EXPECT_FALSE(tree->EditingNode());
    // Takes no node: it edits the selected one, which is why the selection was set first.
    tree->StartLabelEdit();
    EXPECT_EQ(tree->EditingNode(), a);
    EXPECT_TRUE(tree->UserEndLabelEdit("Alphabet"));
    EXPECT_EQ(a->Text(), "Alphabet");
    controls_test::ExpectError(com::err::InvalidArgument, [&] { tree->SetLabelEdit(2); });
    // A separate tree is needed to read the default, since the fixture has changed the setting on
    // its own.
    EXPECT_EQ(TreeView().LabelEdit(), static_cast<int16_t>(TreeLabelEdit::Manual)) << "the default";
}

TEST_F(TreeViewUserTest, a_slow_second_click_edits_only_the_node_already_selected) {
    tree->SetSelectedItem(a);
    // The click on b also leaves the selection on a, as the edit that starts below shows.
    tree->UserSlowSecondClick(b);
    EXPECT_FALSE(tree->EditingNode());
    tree->UserSlowSecondClick(a);
    EXPECT_EQ(tree->EditingNode(), a);
}

namespace {

namespace key = controls::key;

// Alpha > {Apple, Avocado}, Bravo, Charlie > (unread: its children come when it is opened),
// Delta, Echo; three rows to a page. Every NodeClick is recorded.
class TreeKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    // Kept apart from SetUp so that a test can start again from the same tree for each of its
    // cases.
    void Build() {
        tree = com::Make<TreeView>();
        clicks.clear();
        // The height sets how far a page moves: three rows. From Alpha, page down reaches Delta, a
        // second stops at the last row, Echo, and page up from there reaches Bravo.
        tree->Move(0, 0, 3000, 3 * tree->RowHeight());
        for (const char* text : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"}) Top(text);
        Child("Alpha", "Apple");
        Child("Alpha", "Avocado");
        // Charlie needs a child before it can be opened, since a node without children has nothing
        // to expand.
        Child("Charlie", "");  // a placeholder
        tree->Expand.Connect([this](com::Ptr<Node> node) {
            // Acts only while the placeholder is still there, so opening Charlie a second time
            // leaves its real children alone.
            if (node->Key() != "Charlie" || node->Child()->Key() != "") return;
            tree->Remove(com::Variant(node->Child()));
            Child("Charlie", "Cherry");
            // Gives Cherry a child of its own, so opening the whole branch has a second level to
            // reach.
            Child("Cherry", "Cherry Pie");
        });
        tree->NodeClick.Connect([this](com::Ptr<Node> node) { clicks.push_back(node->Key()); });
        // A selection made by the program raises no NodeClick, so clicks is still empty when a
        // test begins.
        tree->SetSelectedItem(tree->Item(com::Variant("Alpha")));
    }
    // The text doubles as the key, so the tests can name a node by what it shows. Texts must
    // therefore be unique in the tree.
    void Top(const std::string& text) { tree->Add(com::Variant::Missing(), std::nullopt, text, text); }
    void Child(const std::string& parent, const std::string& text) {
        tree->Add(com::Variant(parent), static_cast<int16_t>(controls::TreeRelationship::Child), text, text);
    }
    std::string Selected() const { return tree->SelectedItem() ? tree->SelectedItem()->Key() : "(none)"; }

    com::Ptr<TreeView> tree = com::Make<TreeView>();
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(TreeKeysTest, moving_keys_select_among_the_shown_nodes_and_raise_node_click) {
    struct Case {
        std::vector<int16_t> keys;
        std::string selected;
        bool alphaExpanded;
    };
    // Each row gives the keys pressed, where the selection ends and whether Alpha is open. Right,
    // Down, Down, Down opens Alpha, then passes Apple and Avocado to reach Bravo.
    const Case cases[]{
        {{key::Down}, "Bravo", false},
        {{key::Up}, "Alpha", false},  // already at the top: stays
        {{key::End}, "Echo", false},
        {{key::End, key::Home}, "Alpha", false},
        {{key::PageDown}, "Delta", false},
        {{key::PageDown, key::PageDown, key::PageUp}, "Bravo", false},
        {{key::Right}, "Alpha", true},  // opens
        {{key::Right, key::Right}, "Apple", true},  // then goes in
        {{key::Right, key::Down, key::Down, key::Down}, "Bravo", true},
        {{key::Right, key::Right, key::Left}, "Alpha", true},  // back to the parent
        {{key::Right, key::Left}, "Alpha", false},  // closes
        {{key::Right, key::End, key::Home, key::Down}, "Apple", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        Build();
        for (const int16_t code : c.keys) tree->UserKeyDown(code);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(tree->Item(com::Variant("Alpha"))->Expanded(), c.alphaExpanded);
        // A case that ends on Alpha may never have moved and so may have no click. Ending anywhere
        // else takes a move, whose click must name the final node.
        if (c.selected != "Alpha") {
            // Stops here on an empty list, because calling back() on an empty vector is undefined.
            ASSERT_FALSE(clicks.empty());
            EXPECT_EQ(clicks.back(), c.selected);
        }
    }
}

TEST_F(TreeKeysTest, star_opens_the_whole_branch_filling_each_level_as_it_goes) {
    tree->SetSelectedItem(tree->Item(com::Variant("Charlie")));
    tree->UserKeyDown(key::Multiply);
    EXPECT_TRUE(tree->Item(com::Variant("Charlie"))->Expanded());
    EXPECT_TRUE(tree->Item(com::Variant("Cherry"))->Expanded());
    // Five top nodes plus Cherry and Cherry Pie make seven. Alpha stays closed, so its two
    // children are not counted.
    EXPECT_EQ(tree->VisibleNodes().size(), 7u);
    EXPECT_TRUE(clicks.empty()) << "the selection stays";
}

TEST_F(TreeKeysTest, return_the_menu_keys_and_f2_act_on_the_selected_node_and_a_taken_key_does_nothing) {
    std::vector<std::string> events;
    tree->DblClick.Connect([&] { events.push_back("DblClick"); });
    tree->ContextMenuKey.Connect([&](com::Ptr<Node> node) { events.push_back("menu " + node->Key()); });
    tree->SetLabelEdit(static_cast<int16_t>(controls::TreeLabelEdit::Automatic));
    tree->UserKeyDown(key::Return);
    EXPECT_TRUE(tree->Item(com::Variant("Alpha"))->Expanded()) << "as a double click, it opens the node";
    tree->UserKeyDown(key::Apps);
    // Plain F10 opens no menu. The two entries expected below come from the Apps key and from F10
    // with Shift.
    tree->UserKeyDown(key::F10);
    tree->UserKeyDown(key::F10, key::ShiftMask);
    tree->UserKeyDown(key::F2);
    EXPECT_EQ(tree->EditingNode(), tree->SelectedItem());
    // Closes the editor that F2 opened, so that the next key goes to the tree.
    tree->UserCancelLabelEdit();
    tree->KeyDown.Connect([](int16_t& code, int16_t) {
        // The code comes by reference, and setting it to 0 takes the key. Otherwise Down would
        // move to Apple, because Alpha is open by now.
        if (code == key::Down) code = 0;
    });
    tree->UserKeyDown(key::Down);
    EXPECT_EQ(Selected(), "Alpha");
    EXPECT_EQ(events, (std::vector<std::string>{"DblClick", "menu Alpha", "menu Alpha"}));
}

TEST_F(TreeKeysTest, typing_moves_to_the_next_shown_node_starting_with_the_typed_text) {
    // The test moves this clock itself, so pauses pass without waiting and the result does not
    // depend on the speed of the machine.
    std::chrono::steady_clock::time_point now{};
    tree->SetTypeAheadClock([&] { return now; });
    // Opening Alpha puts Apple and Avocado among the shown rows, giving three nodes that start
    // with "a".
    tree->Item(com::Variant("Alpha"))->SetExpanded(true);
    const auto type = [&](std::string_view text) {
        for (const char c : text) tree->UserKeyPress(static_cast<int16_t>(c));
    };
    type("a");
    EXPECT_EQ(Selected(), "Apple") << "the next one, not the selected Alpha";
    type("a");
    EXPECT_EQ(Selected(), "Avocado") << "the same letter again moves on";
    type("a");
    EXPECT_EQ(Selected(), "Alpha") << "and wraps round";
    // Two seconds are enough to end the typed prefix, so "ch" is not added to the earlier letters.
    now += std::chrono::seconds(2);
    type("ch");
    EXPECT_EQ(Selected(), "Charlie");
    now += std::chrono::seconds(2);
    type("x");
    EXPECT_EQ(Selected(), "Charlie") << "no match: the selection stays";
    now += std::chrono::seconds(2);
    type("E");
    EXPECT_EQ(Selected(), "Echo");
    // "ch" logs Charlie once: c moves there, and h still matches it without another click. The
    // unmatched x adds nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Apple", "Avocado", "Alpha", "Charlie", "Echo"}));
}
