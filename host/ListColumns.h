#pragma once
// The columns of the container list: key, header text, the display-item property shown, width.

#include <array>
#include <string_view>

namespace deskhost {

struct ListColumn {
    std::string_view key;
    std::string_view text;
    std::string_view property;  // of CQuorvaneDisplayItem
    float width;                // twips
};

inline constexpr std::array kListColumns{
    ListColumn{"Name", "Name", "Name", 2700},
    ListColumn{"Type", "Type", "TypeName", 1300},
    ListColumn{"WorkflowState", "Workflow state", "WorkflowState", 1700},
    ListColumn{"LastModified", "Last modified", "LastModifiedDate", 2300},
};

}  // namespace deskhost
