#pragma once
// The node types as site descriptions name them, and the recycler property of each container
// type whose deleted nodes go to a recycler.

#include "interfaces/NodeTypeMask.h"

#include <array>
#include <optional>
#include <string_view>

namespace outside {

struct NodeTypeName {
    ox::NodeTypeMask type;
    std::string_view name;
    std::string_view recyclerProperty;  // on the server root; empty when none
};

inline constexpr std::array kNodeTypeNames{
    NodeTypeName{ox::ntChannel, "Channel", "_ChannelsRecycler"},
    NodeTypeName{ox::ntPosting, "Posting", "_ChannelsRecycler"},
    NodeTypeName{ox::ntFolder, "Folder", "_FoldersRecycler"},
    NodeTypeName{ox::ntPage, "Page", "_FoldersRecycler"},
    NodeTypeName{ox::ntResourceGallery, "Resource Gallery", "_ResourceGalleryRecycler"},
    NodeTypeName{ox::ntResource, "Resource", "_ResourceGalleryRecycler"},
    NodeTypeName{ox::ntControlGallery, "Control Gallery", "_ControlGalleryRecycler"},
    NodeTypeName{ox::ntControl, "Control", "_ControlGalleryRecycler"},
    NodeTypeName{ox::ntTemplateGallery, "Template Gallery", "_TemplatesRecycler"},
    NodeTypeName{ox::ntTemplate, "Template", "_TemplatesRecycler"},
    NodeTypeName{ox::ntGroupRightsGallery, "Group Rights Gallery", ""},
    NodeTypeName{ox::ntGroupRights, "Group Rights", ""},
    NodeTypeName{ox::ntUnnamedContainer, "Container", ""},
};

constexpr std::optional<NodeTypeName> NodeTypeByName(std::string_view name) {
    for (const auto& entry : kNodeTypeNames)
        if (entry.name == name) return entry;
    return std::nullopt;
}

constexpr std::optional<NodeTypeName> NodeTypeByValue(int32_t type) {
    for (const auto& entry : kNodeTypeNames)
        if (entry.type == type) return entry;
    return std::nullopt;
}

}  // namespace outside
