/*
 * Checks the helpers that mark a tree branch as not yet fetched by giving it a dummy child, tell
 * such a branch from a filled one, and find or remove nodes by key. Each test starts from the
 * fixture's empty tree and builds its nodes with AddTop and AddChild.
 */
#include "OxCliCmn/TreePlaceholders.h"

#include "controls/ControlErrors.h"

#include <gtest/gtest.h>

namespace {
class TreePlaceholders : public ::testing::Test {
protected:
    // With no relative and no relationship given, the node goes to the top level. The key doubles
    // as the text.
    com::Ptr<controls::Node> AddTop(const std::string& key) {
        return tree->Add(com::Variant::Missing(), std::nullopt, key, key);
    }
    // Returns the new node, so calls can be nested to build deeper branches.
    com::Ptr<controls::Node> AddChild(const com::Ptr<controls::Node>& parent, const std::string& key) {
        return tree->Add(com::Variant(parent), static_cast<int16_t>(controls::TreeRelationship::Child), key, key);
    }

    com::Ptr<controls::TreeView> tree = com::Make<controls::TreeView>();
};
}  // namespace

TEST_F(TreePlaceholders, placeholder_is_one_keyless_child_with_empty_text_and_dummy_tag) {
    const auto branch = AddTop("{A}");
    OxCliCmn::AddPlaceholderChild(tree, branch);
    ASSERT_EQ(branch->Children(), 1);
    const auto placeholder = branch->Child();
    EXPECT_EQ(placeholder->Key(), "");
    EXPECT_EQ(placeholder->Text(), "");
    EXPECT_EQ(placeholder->Tag().ToString(), "DUMMY");
    EXPECT_FALSE(OxCliCmn::IsBranchFilled(branch));
}

TEST_F(TreePlaceholders, branch_counts_as_filled_unless_its_only_child_is_the_placeholder) {
    const auto empty = AddTop("{EMPTY}");
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(empty)) << "no children: nothing to fetch";

    const auto oneReal = AddTop("{ONE}");
    AddChild(oneReal, "{ONE-CHILD}")->SetTag(com::Variant(4));  // a node type as Tag
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(oneReal));

    // The placeholder is still there, but a second child is enough to make the branch count as
    // filled.
    const auto placeholderAndMore = AddTop("{TWO}");
    OxCliCmn::AddPlaceholderChild(tree, placeholderAndMore);
    AddChild(placeholderAndMore, "{TWO-CHILD}");
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(placeholderAndMore));

    // Like the placeholder, this only child has no key and no text; just the case of its tag
    // differs, so "DUMMY" is matched exactly.
    const auto lowerCaseTag = AddTop("{LOWER}");
    AddChild(lowerCaseTag, "")->SetTag(com::Variant("dummy"));
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(lowerCaseTag));
}

TEST_F(TreePlaceholders, removing_by_key_takes_the_branch_and_ignores_missing_keys) {
    const auto top = AddTop("{TOP}");
    // Builds a chain of three, {TOP}, {MID} and {LEAF}; removing {MID} takes {LEAF} along and
    // leaves a count of 1.
    AddChild(AddChild(top, "{MID}"), "{LEAF}");
    OxCliCmn::RemoveTreeNodeByKey(tree, "{MISSING}");
    EXPECT_EQ(tree->Count(), 3);
    OxCliCmn::RemoveTreeNodeByKey(tree, "{MID}");
    EXPECT_EQ(tree->Count(), 1);
    EXPECT_FALSE(tree->Find("{LEAF}"));
    OxCliCmn::RemoveTreeNodeByKey(nullptr, "{TOP}");  // no tree: nothing to remove
}

TEST_F(TreePlaceholders, is_in_tree_finds_keys_without_regard_to_case_and_misses_quietly) {
    AddTop("{ABC-def}");
    EXPECT_TRUE(OxCliCmn::isInTree(tree, "{ABC-def}"));
    EXPECT_TRUE(OxCliCmn::isInTree(tree, "{abc-DEF}"));
    EXPECT_FALSE(OxCliCmn::isInTree(tree, "{XYZ}")) << "a missing key answers False without a dialog";
}
