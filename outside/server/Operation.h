#pragma once
// The server's operations, as the call counter and the fault plan name them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace outside {

enum class Operation : std::size_t {
    GetNodeByGuid,
    CompactFetch,  // a GetNodeByGuid while "CompactRepresentation" is "True"
    GetUserNodeByGuid,
    RunQuery,
    SetProperty,
    ClearProperties,
    GetErrorInfo,
    ChildrenCount,
    ChildrenItemGuid,
    Refresh,
    NodeRead,      // a node's row read from the database
    DetailRead,    // a node's properties and contents read from the database
    ChildrenRead,  // a node's child list read from the database
    WellKnownGuid,
    WorkflowState,
    IsInRecycler,
    Write,
    Count_,
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Operation::Count_)> kOperationNames{
    "GetNodeByGuid",  "GetNodeByGuid.Compact", "GetUserNodeByGuid", "RunQuery",   "SetProperty",
    "ClearProperties", "GetErrorInfo",         "Children.Count",    "Children.ItemGuid", "Refresh",
    "NodeRead",       "DetailRead",            "ChildrenRead",      "WellKnownGuid", "WorkflowState",
    "IsInRecycler",   "Write",
};
static_assert(!kOperationNames.back().empty(), "every operation has its name");

constexpr std::string_view NameOf(Operation op) { return kOperationNames[static_cast<std::size_t>(op)]; }

constexpr std::optional<Operation> OperationNamed(std::string_view name) {
    for (std::size_t i = 0; i < kOperationNames.size(); ++i)
        if (kOperationNames[i] == name) return static_cast<Operation>(i);
    return std::nullopt;
}

}  // namespace outside
