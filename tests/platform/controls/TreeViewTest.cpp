/*
 * Drives a TreeView and its nodes the way a host does, then reads the result back through keys,
 * positions, links and events. Each test gets a fresh tree from the fixture, and its Add helper
 * names nodes by key so that later steps can fetch them again. Sorted order is read through more
 * than one path, since it is brought up to date by reading. The lifetime tests compare counts of
 * live objects, so they drop the fixture's tree before taking the count they start from.
 */
#include "controls/Nodes.h"
#include "controls/TreeView.h"

#include "TestSupport.h"

#include "com/TextFold.h"

#include <gtest/gtest.h>

using controls::Node;
using controls::TreeRelationship;
using controls::TreeView;
using controls_test::ExpectError;

namespace {

// The tree takes the relationship as a 16-bit number, the form the late-bound test passes
// directly.
constexpr int16_t Rel(TreeRelationship r) { return static_cast<int16_t>(r); }

// Joins the texts with commas and puts none before the first, so a leading comma in an expected
// string means that the first node's text is empty.
std::string Texts(const std::vector<com::Ptr<Node>>& nodes) {
    std::string out;
    for (std::size_t i = 0; i < nodes.size(); ++i) out += (i ? "," : "") + nodes[i]->Text();
    return out;
}

class TreeViewTest : public ::testing::Test {
protected:
    // With no relative given, the node joins the end of the roots although the relationship
    // defaults to Child. Tests that add "a" and then "b" rely on this for their row order.
    com::Ptr<Node> Add(const std::string& key, const std::string& text, const com::Variant& relative = com::Variant::Missing(),
                       TreeRelationship how = TreeRelationship::Child) {
        return tree->Add(relative, Rel(how), key, text);
    }
    com::Ptr<TreeView> tree = com::Make<TreeView>();
};

}  // namespace

// First and Last work among the siblings of the relative, not among its children. The roots grow
// as A; then A,C; then A,B,C when B goes before C; then First moves to the head and Last to the
// end. In the same way child1, added as First relative to child2, lands under a and ahead of
// child2.
TEST_F(TreeViewTest, relationships_place_nodes_as_the_common_controls_do) {
    Add("a", "A", com::Variant::Missing(), TreeRelationship::Last);
    Add("c", "C", "a", TreeRelationship::Next);
    Add("b", "B", "c", TreeRelationship::Previous);
    Add("first", "First", "b", TreeRelationship::First);
    Add("last", "Last", "a", TreeRelationship::Last);
    Add("child2", "Child2", "a", TreeRelationship::Child);
    Add("child1", "Child1", "child2", TreeRelationship::First);
    EXPECT_EQ(Texts(tree->RootNodes()), "First,A,B,C,Last");
    EXPECT_EQ(Texts(tree->Item("a")->ChildNodes()), "Child1,Child2");
    EXPECT_EQ(tree->Item("child1")->Parent()->Key(), "a");
    EXPECT_EQ(tree->Item("a")->Child()->Key(), "child1");
    EXPECT_EQ(tree->Item("a")->Children(), 2);
    EXPECT_EQ(tree->Item("b")->Next()->Key(), "c");
    EXPECT_EQ(tree->Item("b")->Previous()->Key(), "a");
    EXPECT_FALSE(tree->Item("first")->Parent());
    // The path is built from the texts of the nodes, not from their keys.
    EXPECT_EQ(tree->Item("child2")->FullPath(), "A\\Child2");
}

TEST_F(TreeViewTest, remove_takes_the_whole_branch_by_key_index_or_node) {
    Add("a", "A");
    Add("a1", "A1", "a");
    Add("a11", "A11", "a1");
    Add("b", "B");
    // Holding a reference to the deepest node lets the test ask it, after the removal, whether it
    // is still in a tree.
    const com::Ptr<Node> a11 = tree->Item("a11");
    tree->Remove("a");
    EXPECT_EQ(tree->Count(), 1);
    EXPECT_FALSE(tree->Find("a1"));
    EXPECT_FALSE(a11->IsInTree());
    // The index is a position among the nodes that remain, counted from 1: b was the fourth node
    // and is the first once a, a1 and a11 are gone.
    EXPECT_EQ(tree->Item("b")->Index(), 1);
    Add("c", "C");
    // A number is taken as a position and a string as a key. Position 1 is b here, so C is what
    // stays.
    tree->Remove(com::Variant(int32_t{1}));
    EXPECT_EQ(Texts(tree->RootNodes()), "C");
    tree->Remove(com::Variant(tree->Item("c")));
    EXPECT_EQ(tree->Count(), 0);
}

// Nodes share their tree's storage; one a host keeps outlives both its removal and the tree,
// and the storage goes with the last node. Enough nodes for several chunks, and removals whose
// storage the later adds reuse.
TEST_F(TreeViewTest, nodes_kept_past_removal_or_past_the_tree_answer_35605_and_go_with_their_last_reference) {
    // The fixture's own tree must go before the count is taken. Counted in, it would leave the
    // final figure below the starting one.
    tree.Reset();
    const int64_t before = com::Unknown::LiveObjects();
    tree = com::Make<TreeView>();
    // One held node leaves the tree by removal and the other stays until the tree itself goes, so
    // both ways of being orphaned are checked.
    com::Ptr<Node> removed = Add("removed", "R");
    com::Ptr<Node> kept = Add("kept", "K");
    for (int i = 0; i < 300; ++i) Add("k" + std::to_string(i), "", "kept");
    tree->Remove("removed");
    // Takes out k0, k2 and so on to k298, which is 150 nodes scattered through the storage,
    // leaving gaps for the 300 adds that follow.
    for (int i = 0; i < 300; i += 2) tree->Remove("k" + std::to_string(i));
    for (int i = 0; i < 300; ++i) Add("again" + std::to_string(i), "Again");
    EXPECT_EQ(tree->Count(), 1 + 150 + 300);
    // k299 is odd and so survived the removals. Its parent must still be the same object after its
    // neighbours' storage was given up and used again.
    EXPECT_EQ(tree->Item("k299")->Parent().Get(), kept.Get());
    tree.Reset();
    for (const com::Ptr<Node>& node : {removed, kept}) {
        EXPECT_FALSE(node->IsInTree());
        ExpectError(35605, [&] { node->Text(); });
    }
    // The copies in the loop's list ended with the loop, so these are the last two references.
    // Both must go before the count is read.
    removed.Reset();
    kept.Reset();
    EXPECT_EQ(com::Unknown::LiveObjects(), before) << "the tree and every node are gone";
}

// Past a few megabytes a tree stores its nodes in larger chunks and its key index in a block of
// huge pages (60,000 keys need a table of more than one): nodes there are reused, found, and kept
// past the tree like any other.
TEST_F(TreeViewTest, a_large_tree_reuses_finds_and_frees_its_nodes_like_a_small_one) {
    tree.Reset();
    const int64_t before = com::Unknown::LiveObjects();
    tree = com::Make<TreeView>();
    constexpr int kNodes = 60'000;
    for (int i = 0; i < kNodes; ++i) Add("k" + std::to_string(i), "T" + std::to_string(i));
    com::Ptr<Node> last = tree->Item("k" + std::to_string(kNodes - 1));
    // 30,000 even-numbered nodes go and 30,000 new ones come, which brings the count back to
    // 60,000.
    for (int i = 0; i < kNodes; i += 2) tree->Remove("k" + std::to_string(i));
    for (int i = 0; i < kNodes / 2; ++i) Add("again" + std::to_string(i), "Again");
    EXPECT_EQ(tree->Count(), kNodes);
    // An assertion that stops at the first wrong text keeps a broken index from printing thousands
    // of failures.
    for (int i = 1; i < kNodes; i += 2) ASSERT_EQ(tree->Item("k" + std::to_string(i))->Text(), "T" + std::to_string(i));
    // The node added last is the last root, so it has no next sibling.
    EXPECT_EQ(tree->Item("again" + std::to_string(kNodes / 2 - 1))->Next(), com::Ptr<Node>());
    // Positions count the nodes left, in the order they came.
    EXPECT_EQ(tree->Item("k1")->Index(), 1);
    // The 30,000 odd keys fill positions 1 to 30,000, so the last of them is k59999. The later
    // nodes follow from again0 at 30,001 to again29999 at 60,000.
    EXPECT_EQ(tree->Item(com::Variant(int32_t{kNodes / 2}))->Key(), "k" + std::to_string(kNodes - 1));
    EXPECT_EQ(tree->Item("again0")->Index(), kNodes / 2 + 1);
    EXPECT_EQ(tree->Item(com::Variant(int32_t{kNodes}))->Key(), "again" + std::to_string(kNodes / 2 - 1));
    tree.Reset();
    // This node has an odd number, so it was never removed and lost its tree only through the
    // reset above.
    ExpectError(35605, [&] { last->Text(); });
    last.Reset();
    EXPECT_EQ(com::Unknown::LiveObjects(), before) << "the tree and every node are gone";
}
// Item, Remove and the relative given to Add report a missing element as an error. Find, used in
// other tests, answers with an empty pointer instead.
TEST_F(TreeViewTest, missing_element_fails_with_35601_and_a_taken_key_with_35602) {
    Add("a", "A");
    ExpectError(35601, [&] { tree->Item("nope"); });
    // The tree holds one node, so position 2 is just past the end.
    ExpectError(35601, [&] { tree->Item(com::Variant(int32_t{2})); });
    ExpectError(35601, [&] { tree->Remove("nope"); });
    ExpectError(35601, [&] { Add("x", "X", "nope"); });
    ExpectError(35602, [&] { Add("A", "again"); });  // keys ignore case
    Add("b", "B");
    ExpectError(35602, [&] { tree->Item("b")->SetKey("a"); });
    // Counts a and b only: neither the add with an unknown relative nor the one with a taken key
    // left a node behind.
    EXPECT_EQ(tree->Count(), 2);
}

// Short keys live in the node and long ones apart; every length must behave the same.
TEST_F(TreeViewTest, keys_of_any_length_keep_their_spelling_and_are_found_renamed_and_refused_alike) {
    // The lengths run from 1 through 38, 44 and 45 to over 300. The last key also ends with a
    // letter beyond ASCII, so folding its case takes more than ASCII rules.
    const std::vector<std::string> keys = {"K", "{0000A1B2-4A50-11D1-9945-00000000002A}", std::string(44, 'X'),
                                           std::string(45, 'Y'), std::string(300, 'Z') + "Über"};
    for (const std::string& key : keys) Add(key, "text of " + key.substr(0, 3));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Picks the key of the next node, wrapping from the last to the first, and folds it so
        // that the refusal below must also ignore case.
        const std::string other = com::FoldCase(keys[(i + 1) % keys.size()]);
        SCOPED_TRACE(keys[i].substr(0, 8));
        const com::Ptr<Node> node = tree->Find(com::FoldCase(keys[i]));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->Key(), keys[i]);
        ExpectError(35602, [&] { node->SetKey(other); });
        EXPECT_EQ(node->Key(), keys[i]);  // a refused rename keeps the key and its entry
        EXPECT_EQ(tree->Item(keys[i]), node);
    }
    // Renames across lengths: long to short, short to long, and to itself in another case.
    tree->Item(keys[4])->SetKey("short");
    // Possible only because the line above gave the long key up: while another node holds it, this
    // rename would fail with 35602.
    tree->Item(keys[0])->SetKey(keys[4]);
    // A node's own entry does not count as a taken key, so a change of case alone is accepted and
    // the new spelling is what Key answers.
    tree->Item(keys[3])->SetKey(com::FoldCase(keys[3]));
    EXPECT_EQ(tree->Item("SHORT")->Text(), "text of ZZZ");
    EXPECT_EQ(tree->Item(keys[4])->Text(), "text of K");
    EXPECT_EQ(tree->Item(keys[3])->Key(), com::FoldCase(keys[3]));
    // The old name must leave the index with the rename, or a lookup would still reach the node
    // now called by the long key.
    EXPECT_FALSE(tree->Find("k"));
    // Five names for the five nodes: "short" is the node that began as keys[4], and keys[4] now
    // names the one that began as keys[0]. The original spelling of keys[3] still finds its
    // refolded key.
    for (const std::string& key : {std::string("short"), keys[1], keys[2], keys[3], keys[4]}) tree->Remove(key);
    EXPECT_EQ(tree->Count(), 0);
    EXPECT_FALSE(tree->Find(keys[4]));
}

TEST_F(TreeViewTest, sorted_children_read_in_stable_text_order_whatever_is_added_or_renamed) {
    const com::Ptr<Node> parent = Add("p", "P");
    parent->SetSorted(true);
    Add("1", "beta", "p");
    Add("2", "Alpha", "p");
    Add("3", "", "p");
    Add("4", "alpha", "p", TreeRelationship::Child);
    // Under a sorted parent the place asked for gives way to the order of the texts: gamma is
    // added before Alpha yet reads last.
    Add("5", "gamma", "2", TreeRelationship::Previous);
    // The empty text comes first, and alpha follows Alpha because the two compare equal and Alpha
    // was added earlier.
    EXPECT_EQ(Texts(parent->ChildNodes()), ",Alpha,alpha,beta,gamma");
    tree->Item("3")->SetText("zeta");
    EXPECT_EQ(Texts(parent->ChildNodes()), "Alpha,alpha,beta,gamma,zeta");
    EXPECT_EQ(parent->Child()->Key(), "2");
    // Turning sorting off leaves the children as they were last sorted and stops placing new ones,
    // so aaa goes to the end.
    parent->SetSorted(false);
    Add("6", "aaa", "p");
    EXPECT_EQ(Texts(parent->ChildNodes()), "Alpha,alpha,beta,gamma,zeta,aaa");
}

// Texts sharing a long start, texts that begin other texts, ties that differ in case only, and
// text beyond ASCII; then every reader of the order, after a child goes and another comes.
TEST_F(TreeViewTest, sorted_order_is_exact_for_shared_starts_and_every_reader_sees_it_after_changes) {
    // In the first case "Posting" begins all the others and so comes first, while "posting 1" and
    // "POSTING 1" tie and keep the order added. In the second, plain uber comes before both umlaut
    // spellings, which tie. The literals are split after the escapes because b and e are hex
    // digits and would be read as part of them.
    const struct {
        std::vector<std::string> added;
        std::string sorted;
    } cases[] = {
        {{"Posting 10", "posting 1", "Posting 100000002", "Posting 100000001", "POSTING 1", "Posting"},
         "Posting,posting 1,POSTING 1,Posting 10,Posting 100000001,Posting 100000002"},
        {{"\xc3\x9c" "ber", "uber", "\xc3\xbc" "ber", "Ub", "a"}, "a,Ub,uber,\xc3\x9c" "ber,\xc3\xbc" "ber"},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const std::string key = "p" + std::to_string(c);
        const com::Ptr<Node> parent = Add(key, key);
        parent->SetSorted(true);
        for (std::size_t i = 0; i < cases[c].added.size(); ++i) Add(key + "." + std::to_string(i), cases[c].added[i], key);
        EXPECT_EQ(Texts(parent->ChildNodes()), cases[c].sorted) << c;
    }
    const com::Ptr<Node> parent = tree->Item("p0");
    // The first child in sorted order is "Posting", not the first one added. "Posting 0" then
    // takes its place at the head, so each reader below must see both changes.
    tree->Remove(com::Variant(parent->Child()));
    Add("new", "Posting 0", "p0");
    const std::string expected = "Posting 0,posting 1,POSTING 1,Posting 10,Posting 100000001,Posting 100000002";
    EXPECT_EQ(Texts(parent->ChildNodes()), expected);
    // Reads the children once through the visitor and once by following Next from the first child.
    std::vector<com::Ptr<Node>> visited, linked;
    tree->VisitChildren(parent.Get(), [&](Node& child) { visited.emplace_back(&child); });
    for (com::Ptr<Node> child = parent->Child(); child; child = child->Next()) linked.push_back(child);
    EXPECT_EQ(Texts(visited), expected);
    EXPECT_EQ(Texts(linked), expected);
    parent->SetExpanded(true);
    const std::vector<com::Ptr<Node>> shown = tree->VisibleNodes();
    // Row 0 is the parent itself and the next six rows are its children. The range stops before
    // the other root, p1.
    EXPECT_EQ(Texts({shown.begin() + 1, shown.begin() + 7}), expected);
}

// Hundreds of texts that compare equal (spelled in three cases) among others: a sort that breaks
// ties by anything but the order added would scramble them once the run is long.
TEST_F(TreeViewTest, a_long_run_of_equal_texts_keeps_the_order_the_nodes_were_added_in) {
    const com::Ptr<Node> parent = Add("p", "P");
    parent->SetSorted(true);
    const char* const spellings[] = {"Same", "Zebra", "SAME", "Alpha", "same"};
    std::vector<std::string> alpha, same, zebra;
    for (int i = 0; i < 300; ++i) {
        // 37 and 300 share no factor, so the 300 keys are all different and none is refused as
        // taken.
        const std::string key = "k" + std::to_string((i * 37) % 300);  // keys unrelated to the order added
        // The index runs 0, 3, 1, 4, 2 and repeats, so each spelling comes 60 times and the three
        // forms of "same" make a run of 180 equal texts.
        const std::string text = spellings[(i * 3) % 5];
        Add(key, text, "p");
        (text == "Alpha" ? alpha : text == "Zebra" ? zebra : same).push_back(key);
    }
    // The expected order is the three groups alphabetically, each in the order its keys were
    // added. Comparing keys rather than texts is what exposes a swap between equal texts.
    std::string expected;
    for (const auto* run : {&alpha, &same, &zebra})
        for (const std::string& key : *run) expected += (expected.empty() ? "" : ",") + key;
    std::string keys;
    for (const com::Ptr<Node>& child : parent->ChildNodes()) keys += (keys.empty() ? "" : ",") + child->Key();
    EXPECT_EQ(keys, expected);
}

TEST_F(TreeViewTest, tag_keeps_any_variant_including_objects) {
    const com::Ptr<Node> node = Add("a", "A");
    EXPECT_TRUE(com::GetProperty(node, "Tag").IsEmpty());
    node->SetTag("DUMMY");
    EXPECT_EQ(node->Tag().ToString(), "DUMMY");
    // The top bit is set, so the value is negative as a 32-bit integer, -2147483616, and must come
    // back with that bit intact.
    node->SetTag(static_cast<int32_t>(0x80000020));
    EXPECT_EQ(node->Tag().ToLong(), static_cast<int32_t>(0x80000020));
    // The tag now refers to the tree that holds the node, until the late-bound assignment below
    // replaces it.
    node->SetTag(com::Variant(com::Ptr<com::Unknown>(tree)));
    EXPECT_TRUE(node->Tag().ToObject().SameObject(tree));
    com::LetProperty(node, "Tag", "late");
    EXPECT_EQ(com::GetProperty(node, "Tag").ToString(), "late");
    node->SetTag(com::Variant());
    EXPECT_TRUE(node->Tag().IsEmpty());
    EXPECT_TRUE(Add("b", "B")->Tag().IsEmpty());
}

TEST_F(TreeViewTest, images_must_name_keys_of_the_attached_image_list) {
    const com::Ptr<Node> node = Add("a", "A");
    // Without an image list even a valid name fails with 35613. Once a list is attached, an
    // unknown key fails with 35601 instead.
    ExpectError(35613, [&] { node->SetImage("Folder"); });
    tree->SetImageList(com::Make<controls::ImageList>());
    tree->ImageList()->Add(std::nullopt, "Folder", controls::Picture::Stock("Folder"));
    node->SetImage("Folder");
    ExpectError(35601, [&] { node->SetSelectedImage("FolderSel"); });
    // The refused selected image leaves the ordinary image as it was.
    EXPECT_EQ(node->Image().ToString(), "Folder");
    EXPECT_EQ(tree->PictureOf(node->Image())->StockName(), "Folder");
}

// Nodes share the image values they are given; each still answers the value and type it was given.
TEST_F(TreeViewTest, each_node_answers_its_own_image_values_among_nodes_sharing_them) {
    tree->SetImageList(com::Make<controls::ImageList>());
    tree->ImageList()->Add(std::nullopt, "Folder", controls::Picture::Stock("Folder"));
    const com::Ptr<Node> a = Add("a", "A");
    const com::Ptr<Node> b = Add("b", "B");
    const com::Ptr<Node> c =
        tree->Add(com::Variant::Missing(), std::nullopt, "c", "C", com::Variant("Folder"), com::Variant(int16_t{1}));
    // The list has one picture, so "Folder" and the number 1 in each numeric type all name it.
    // Values that are equal but differ in type must still be kept apart.
    a->SetImage(int16_t{1});
    a->SetSelectedImage(int32_t{1});
    b->SetImage(1.0);
    com::LetProperty(b, "SelectedImage", "Folder");
    const struct {
        com::Ptr<Node> node;
        com::VarType image, selectedImage;
    } cases[] = {{a, com::VarType::Integer, com::VarType::Long},
                 {b, com::VarType::Double, com::VarType::String},
                 {c, com::VarType::String, com::VarType::Integer}};
    for (const auto& each : cases) {
        EXPECT_EQ(each.node->Image().Type(), each.image) << each.node->Key();
        EXPECT_EQ(com::GetProperty(each.node, "SelectedImage").Type(), each.selectedImage) << each.node->Key();
    }
    EXPECT_EQ(c->Image().StringValue(), "Folder");
    EXPECT_EQ(b->Image().ToDouble(), 1.0);
    // An empty variant and a missing one both clear an image, and the checks below show that the
    // other values stay.
    a->SetImage(com::Variant());
    c->SetSelectedImage(com::Variant::Missing());
    EXPECT_TRUE(a->Image().IsEmpty());
    EXPECT_TRUE(c->SelectedImage().IsEmpty());
    EXPECT_EQ(a->SelectedImage().Type(), com::VarType::Long);
    EXPECT_EQ(b->Image().Type(), com::VarType::Double);
    // Position 2 is past the only picture; the refusal must leave the earlier Double in place.
    ExpectError(35601, [&] { b->SetImage(2); });
    EXPECT_EQ(b->Image().Type(), com::VarType::Double);
}

TEST_F(TreeViewTest, hit_test_finds_the_shown_node_in_the_row) {
    Add("a", "A");
    Add("a1", "A1", "a");
    Add("b", "B");
    // The y values are fixed but the row height is the control's own. With rows stacked from 0, y
    // 300 in the second row and 500 in the third need a height above 166 and at most 250.
    EXPECT_EQ(tree->HitTest(100, 300)->Key(), "b");  // a is collapsed: b is the second row
    tree->Item("a")->SetExpanded(true);
    EXPECT_EQ(tree->HitTest(100, 300)->Key(), "a1");
    EXPECT_EQ(tree->HitTest(100, 500)->Key(), "b");
    EXPECT_FALSE(tree->HitTest(100, 800));
    // PointOf must answer a point that HitTest leads back to the same node, whatever the row
    // height.
    const auto [x, y] = tree->PointOf(tree->Item("b"));
    EXPECT_EQ(tree->HitTest(x, y)->Key(), "b");
}

TEST_F(TreeViewTest, user_click_selects_and_raises_node_click_and_expanding_raises_expand) {
    Add("a", "A");
    Add("a1", "A1", "a");
    std::vector<std::string> events;
    tree->MouseDown.Connect([&](int16_t button, int16_t, float, float) { events.push_back("down" + std::to_string(button)); });
    tree->NodeClick.Connect([&](com::Ptr<Node> node) { events.push_back("click " + node->Key()); });
    tree->MouseUp.Connect([&](int16_t, int16_t, float, float) { events.push_back("up"); });
    tree->Expand.Connect([&](com::Ptr<Node> node) { events.push_back("expand " + node->Key()); });
    tree->Collapse.Connect([&](com::Ptr<Node> node) { events.push_back("collapse " + node->Key()); });
    // One click raises mouse down, node click and mouse up, in that order. The toggles that follow
    // raise only expand and collapse.
    tree->UserClick(tree->Item("a"));
    tree->UserToggle(tree->Item("a"));
    tree->UserToggle(tree->Item("a"));
    tree->UserToggle(tree->Item("a1"));  // no children: no expand button
    tree->UserToggle(nullptr);           // over empty space: nothing
    tree->UserSecondClick(nullptr);      // a double click there raises only the double click
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "click a", "up", "expand a", "collapse a"}));
    EXPECT_TRUE(tree->Item("a")->Selected());
    EXPECT_EQ(tree->SelectedItem()->Key(), "a");
}

TEST_F(TreeViewTest, late_bound_nodes_add_and_find_by_key) {
    const com::Ptr<com::Unknown> nodes = com::GetProperty(tree, "Nodes").ToObject();
    // With relative and relationship both left missing, k becomes a root.
    com::CallMethod(nodes, "Add", {com::Variant::Missing(), com::Variant::Missing(), "k", "Text"});
    // The relationship goes as a plain 16-bit 4 with k as the relative. The parent check at the
    // end shows that it places c as a child.
    com::CallMethod(nodes, "Add", {"k", int16_t{4}, "c", "Child"});
    EXPECT_EQ(com::GetProperty(nodes, "Count").ToLong(), 2);
    const com::Ptr<com::Unknown> child = com::GetProperty(nodes, "Item", {"c"}).ToObject();
    EXPECT_EQ(com::GetProperty(com::GetProperty(child, "Parent").ToObject(), "Key").ToString(), "k");
}

TEST_F(TreeViewTest, views_are_told_of_inserts_removals_changes_reorders_and_resets) {
    std::vector<std::string> seen;
    tree->NodeInserted.Connect([&](com::Ptr<Node> node) { seen.push_back("insert " + node->Key()); });
    tree->NodeRemoving.Connect([&](com::Ptr<Node> node) { seen.push_back("remove " + node->Key()); });
    tree->NodeChanged.Connect([&](com::Ptr<Node> node) { seen.push_back("change " + node->Key()); });
    tree->ChildrenReordered.Connect([&](com::Ptr<Node> parent) { seen.push_back("reorder " + parent->Key()); });
    // This is the tree's own event, reached through the arrow. The call with a dot, tree.Reset(),
    // drops the pointer instead.
    tree->Reset.Connect([&] { seen.push_back("reset"); });
    const com::Ptr<Node> parent = Add("p", "P");
    parent->SetSorted(true);
    Add("b", "B", "p");
    Add("a", "A", "p");  // the order goes stale once, however many follow
    Add("c", "C", "p");
    // The order is already stale, so the new text raises a change but no second reorder.
    tree->Item("c")->SetText("0");
    // The read matters, not its result: it sorts the children, so the next change can make the
    // order stale and be told again.
    parent->ChildNodes();
    tree->Item("a")->SetText("Z");  // stale again after the read
    tree->Remove("b");
    // Clearing raises a single reset and no removal for p, a or c.
    tree->Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"insert p", "insert b", "insert a", "reorder p", "insert c", "change c",
                                              "change a", "reorder p", "remove b", "reset"}));
}

// The top row follows its node: an ancestor stands for it while it is hidden, the parent of a
// removed branch takes it over, and the first row is the top while none is set.
TEST_F(TreeViewTest, the_top_row_stays_on_its_node_through_collapses_sorts_and_removals) {
    const com::Ptr<Node> a = Add("a", "A");
    Add("b", "B");
    const com::Ptr<Node> a1 = Add("a1", "A1", "a");
    const com::Ptr<Node> a11 = Add("a11", "A11", "a1");
    a->SetExpanded(true);
    a1->SetExpanded(true);
    int scrolls = 0;
    tree->FirstVisibleChanged.Connect([&] { ++scrolls; });
    EXPECT_EQ(tree->FirstVisible(), a) << "none set: the first row";
    tree->SetFirstVisible(a11);
    tree->SetFirstVisible(a11);
    EXPECT_EQ(scrolls, 1) << "told once, when it changes";
    a->SetExpanded(false);
    EXPECT_EQ(tree->FirstVisible(), a) << "the shown ancestor stands for it";
    // Opening a again brings a11 back into view, and the later check expects a11, not a, as the
    // top.
    a->SetExpanded(true);
    a->SetSorted(true);
    // The rows go from a, a1, a11 to a, a0, a1, a11, so the top node moves from the third row to
    // the fourth.
    Add("a0", "A0", "a");  // sorts before a1
    EXPECT_EQ(tree->FirstVisible(), a11) << "the node, not its row";
    tree->Remove(com::Variant("a1"));
    EXPECT_EQ(tree->FirstVisible(), a) << "the removed branch's parent";
    // A root has no parent to take over, so the top falls back to the first row, now b.
    tree->Remove(com::Variant("a"));
    EXPECT_EQ(tree->FirstVisible()->Key(), "b");
    ExpectError(35601, [&] { tree->SetFirstVisible(a); });
    tree->Clear();
    EXPECT_FALSE(tree->FirstVisible());
}
