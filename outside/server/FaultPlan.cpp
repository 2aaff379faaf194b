#include "server/FaultPlan.h"

#include "com/Error.h"

namespace outside {

void FaultPlan::FailCall(std::string_view operation, int64_t call, int32_t number, std::string description) {
    const auto op = OperationNamed(operation);
    if (!op || call < 0)
        throw com::Error::Runtime(com::err::InvalidArgument, "FaultPlan",
                                  "cannot plan call " + std::to_string(call) + " of '" + std::string(operation) + "'");
    m_rules.push_back({*op, call, {number, std::move(description)}});
}

void FaultPlan::FailEvery(std::string_view operation, int32_t number, std::string description) {
    FailCall(operation, 0, number, std::move(description));
}

std::optional<PlannedFault> FaultPlan::FaultFor(Operation op, int64_t call) const {
    for (const Rule& rule : m_rules)
        if (rule.op == op && (rule.call == 0 || rule.call == call)) return rule.fault;
    return std::nullopt;
}

}  // namespace outside
