#pragma once
// Failures planned by a test: "the 3rd GetNodeByGuid fails with number N and description D",
// "every Children.Count fails", "the 2nd Node.Name read fails", "the 17th call of anything fails".
// A planned failure is raised exactly as a real server failure is, error record included.
//
// Names are the operations of Operation.h or the members of the server's objects as components
// call them ("Node.Name", "Node.Type", "Node.ParentGuid", "Node.Status", "NodeStatus.Flags",
// "Node.Children", "Children.TypeFilter", ...). Operations are counted by the call counter; a
// member's calls are counted from the moment its rule is planned.

#include "server/Operation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outside {

struct PlannedFault {
    int32_t number = 0;
    std::string description;
};

class FaultPlan {
public:
    // The call-th call (from 1) of the operation or member fails; call 0 means every call.
    void FailCall(std::string_view name, int64_t call, int32_t number, std::string description);
    void FailEvery(std::string_view name, int32_t number, std::string description);
    // The call-th call (from 1) of any operation or member, as CallCounter::Total counts them.
    void FailAnyCall(int64_t call, int32_t number, std::string description);
    void Clear() { m_rules.clear(); }

    bool Empty() const { return m_rules.empty(); }
    // The fault planned for an operation's call-th call, or for the call-th call of anything.
    std::optional<PlannedFault> FaultFor(Operation op, int64_t call, int64_t total) const;
    // The same for a member; counts the member's call.
    std::optional<PlannedFault> FaultForMember(std::string_view member, int64_t total);

private:
    struct Rule {
        std::string name;  // empty: any call
        int64_t call;
        PlannedFault fault;
        int64_t seen = 0;  // member rules: the member's calls since the rule was planned
    };
    static bool Matches(const Rule& rule, std::string_view name, int64_t call, int64_t total);

    std::vector<Rule> m_rules;
};

}  // namespace outside
