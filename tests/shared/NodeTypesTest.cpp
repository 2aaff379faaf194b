/*
 * Checks the fixed tables that describe node types and package group keys. For a type value they
 * give its display name, whether it is a leaf, the type of the items it holds and the property
 * naming its recycler; values that are not node types must get defaults.
 */
#include "OxCliCmn/NodeTypes.h"
#include "OxCliCmn/PackageKeys.h"

#include "interfaces/NodeTypeMask.h"

#include <gtest/gtest.h>

namespace {
struct TypeCase {
    int32_t type;
    const char* name;
    bool leaf;
    // 0 when the type has no item type, as for leaves and unnamed containers.
    int32_t itemType;
    const char* recycler;
};

// Item type and recycler are independent: a group rights gallery holds group rights but has no
// recycler property. The unknown values 0x8 and 0 get the same answers as the server root: "Item",
// not a leaf, 0 and an empty name.
constexpr TypeCase kTypeCases[] = {
    {ox::ntServerRoot, "Item", false, 0, ""},
    {ox::ntChannel, "Channel", false, ox::ntPosting, "_ChannelsRecycler"},
    {ox::ntPage, "Page", true, 0, ""},
    {ox::ntResourceGallery, "Resource Gallery", false, ox::ntResource, "_ResourceGalleryRecycler"},
    {ox::ntResource, "Resource", true, 0, ""},
    {ox::ntControlGallery, "Control Gallery", false, ox::ntControl, "_ControlGalleryRecycler"},
    {ox::ntControl, "Control", true, 0, ""},
    {ox::ntTemplateGallery, "Template Gallery", false, ox::ntTemplate, "_TemplatesRecycler"},
    {ox::ntTemplate, "Template", true, 0, ""},
    {ox::ntUnnamedContainer, "Item", false, 0, ""},
    {ox::ntGroupRightsGallery, "Group Rights Gallery", false, ox::ntGroupRights, ""},
    {ox::ntGroupRights, "Group Rights", true, 0, ""},
    {ox::ntFolder, "Folder", false, ox::ntPage, "_FoldersRecycler"},
    {ox::ntPosting, "Posting", true, 0, ""},
    {0x8, "Item", false, 0, ""},  // not a node type: an unnamed container
    {0, "Item", false, 0, ""},
};
}  // namespace

TEST(NodeTypes, every_type_has_its_name_leaf_class_item_type_and_recycler) {
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(OxCliCmn::NodeTypeName(c.type), c.name);
        EXPECT_EQ(OxCliCmn::IsLeafType(c.type), c.leaf);
        EXPECT_EQ(OxCliCmn::ItemTypeOf(c.type), c.itemType);
        EXPECT_EQ(OxCliCmn::RecyclerPropertyOf(c.type), c.recycler);
    }
}

TEST(NodeTypes, posting_is_the_high_bit_value) {
    // As an int32_t this value is negative (-2147483616), so a test such as type > 0 would miss
    // postings; compare for equality.
    EXPECT_EQ(static_cast<uint32_t>(ox::ntPosting), 0x80000020u);
    EXPECT_EQ(OxCliCmn::ItemTypeOf(ox::ntChannel), static_cast<int32_t>(0x80000020u));
}

TEST(PackageKeys, group_keys_match_exactly_and_case_sensitively) {
    for (const char* key : {"{PAGES}", "{QOPFILEGUID}", "{POSTING}", "{RESOURCES}", "{TEMPLATES}", "{USERRIGHTS}"})
        EXPECT_TRUE(OxCliCmn::IsPackageGroupKey(key)) << key;
    // Braces alone are not enough: a GUID in braces is refused, as are a plural form, other case
    // and an empty text.
    for (const char* key : {"{pages}", "{Posting}", "PAGES", "{POSTINGS}", "", "{6A1C0D10-5B7E-4C8A-9E21-0C0A7D1E0001}"})
        EXPECT_FALSE(OxCliCmn::IsPackageGroupKey(key)) << key;
}
