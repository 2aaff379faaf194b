/*
 * Answers questions about node types from one constant table, in which a row holds a type's name,
 * leaf flag, item type and recycler property. Four of the lookups go through RowOf from a type to
 * its row, while ContainerTypeOf searches the same rows backwards by item type. The returned texts
 * are views of string literals, so callers may keep them.
 */
#include "OxCliCmn/NodeTypes.h"

#include "interfaces/NodeTypeMask.h"

#include <algorithm>
#include <array>

namespace OxCliCmn {

namespace {
struct NodeTypeRow {
    int32_t type;
    std::string_view name;  // empty: shown as "Item"
    bool leaf;
    int32_t itemType;                   // 0: none
    std::string_view recyclerProperty;  // on the server root; empty: none
};

// A nonzero itemType stands in one row only. ContainerTypeOf depends on that: it stops at the
// first match, so a second container for the same item type would not be found.
constexpr std::array kNodeTypes{
    NodeTypeRow{ox::ntServerRoot, "", false, 0, ""},
    NodeTypeRow{ox::ntChannel, "Channel", false, ox::ntPosting, "_ChannelsRecycler"},
    NodeTypeRow{ox::ntPage, "Page", true, 0, ""},
    NodeTypeRow{ox::ntResourceGallery, "Resource Gallery", false, ox::ntResource, "_ResourceGalleryRecycler"},
    NodeTypeRow{ox::ntResource, "Resource", true, 0, ""},
    NodeTypeRow{ox::ntControlGallery, "Control Gallery", false, ox::ntControl, "_ControlGalleryRecycler"},
    NodeTypeRow{ox::ntControl, "Control", true, 0, ""},
    NodeTypeRow{ox::ntTemplateGallery, "Template Gallery", false, ox::ntTemplate, "_TemplatesRecycler"},
    NodeTypeRow{ox::ntTemplate, "Template", true, 0, ""},
    NodeTypeRow{ox::ntUnnamedContainer, "", false, 0, ""},
    NodeTypeRow{ox::ntGroupRightsGallery, "Group Rights Gallery", false, ox::ntGroupRights, ""},
    NodeTypeRow{ox::ntGroupRights, "Group Rights", true, 0, ""},
    NodeTypeRow{ox::ntFolder, "Folder", false, ox::ntPage, "_FoldersRecycler"},
    NodeTypeRow{ox::ntPosting, "Posting", true, 0, ""},
};

// Values outside the table read as an unnamed container.
constexpr NodeTypeRow kUnlisted{0, "", false, 0, ""};

const NodeTypeRow& RowOf(int32_t type) {
    const auto found = std::ranges::find(kNodeTypes, type, &NodeTypeRow::type);
    return found == kNodeTypes.end() ? kUnlisted : *found;
}
}  // namespace

std::string_view NodeTypeName(int32_t type) {
    // The server root, the unnamed container and unlisted values have an empty name and end here
    // as "Item".
    const std::string_view name = RowOf(type).name;
    return name.empty() ? "Item" : name;
}

bool IsLeafType(int32_t type) { return RowOf(type).leaf; }

int32_t ItemTypeOf(int32_t type) { return RowOf(type).itemType; }

std::string_view RecyclerPropertyOf(int32_t type) { return RowOf(type).recyclerProperty; }

int32_t ContainerTypeOf(int32_t itemType) {
    // Zero means "no items" in the table, so without this test the search would stop at the server
    // root row and return its type. For ox::ntPage the search stops at the folder row and gives
    // ox::ntFolder.
    if (itemType == 0) return 0;
    const auto found = std::ranges::find(kNodeTypes, itemType, &NodeTypeRow::itemType);
    return found == kNodeTypes.end() ? 0 : found->type;
}

}  // namespace OxCliCmn
