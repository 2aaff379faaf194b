#pragma once
// Failures planned by a test: "the 3rd GetNodeByGuid fails with number N and description D",
// "every Children.Count fails". A planned failure is raised exactly as a real server failure is,
// error record included.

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
    // The call-th call (from 1) of the operation fails; call 0 means every call.
    void FailCall(std::string_view operation, int64_t call, int32_t number, std::string description);
    void FailEvery(std::string_view operation, int32_t number, std::string description);
    void Clear() { m_rules.clear(); }

    bool Empty() const { return m_rules.empty(); }
    // The fault planned for the call-th call of the operation, if any.
    std::optional<PlannedFault> FaultFor(Operation op, int64_t call) const;

private:
    struct Rule {
        Operation op;
        int64_t call;
        PlannedFault fault;
    };
    std::vector<Rule> m_rules;
};

}  // namespace outside
