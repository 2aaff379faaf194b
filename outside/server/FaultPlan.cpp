/*
 * Keeps planned failures as a list of rules and answers, for a call about to be judged, which
 * fault applies. Rules are tried in the order planned and the first match wins. Operations arrive
 * with their call number already counted, while calls of members are counted here, inside the
 * rules themselves.
 */
#include "server/FaultPlan.h"

#include "com/Error.h"

namespace outside {

namespace {
// An operation's name, or a member's: an object and a member joined by a dot.
bool IsPlannable(std::string_view name) {
    // The dot needs text on both sides: "Node.Name" passes, ".Name" and "Node." do not.
    const std::size_t dot = name.find('.');
    return OperationNamed(name) || (dot != std::string_view::npos && dot > 0 && dot + 1 < name.size());
}
}  // namespace

void FaultPlan::FailCall(std::string_view name, int64_t call, int32_t number, std::string description) {
    if (!IsPlannable(name) || call < 0)
        throw com::Error::Runtime(com::err::InvalidArgument, "FaultPlan",
                                  "cannot plan call " + std::to_string(call) + " of '" + std::string(name) + "'");
    m_rules.push_back({std::string(name), call, {number, std::move(description)}});
}

void FaultPlan::FailEvery(std::string_view name, int32_t number, std::string description) {
    FailCall(name, 0, number, std::move(description));
}

void FaultPlan::FailAnyCall(int64_t call, int32_t number, std::string description) {
    if (call < 1)
        throw com::Error::Runtime(com::err::InvalidArgument, "FaultPlan", "cannot plan call " + std::to_string(call));
    // The empty name marks a rule for any call. Its number is compared with the running total, so
    // 0 cannot stand for every call here and is refused above.
    m_rules.push_back({std::string(), call, {number, std::move(description)}});
}

bool FaultPlan::Matches(const Rule& rule, std::string_view name, int64_t call, int64_t total) {
    if (rule.name.empty()) return rule.call == total;
    return rule.name == name && (rule.call == 0 || rule.call == call);
}

std::optional<PlannedFault> FaultPlan::FaultFor(Operation op, int64_t call, int64_t total) const {
    for (const Rule& rule : m_rules)
        if (Matches(rule, NameOf(op), call, total)) return rule.fault;
    return std::nullopt;
}

std::optional<PlannedFault> FaultPlan::FaultForMember(std::string_view member, int64_t total) {
    std::optional<PlannedFault> planned;
    // The loop goes on after a match because later rules for the same member must still count this
    // call. A rule for call 2 of "Node.Name" has seen 1 after the first read, which passes, and 2
    // at the second, which fails.
    for (Rule& rule : m_rules) {
        const int64_t call = rule.name == member ? ++rule.seen : 0;
        if (!planned && Matches(rule, member, call, total)) planned = rule.fault;
    }
    return planned;
}

}  // namespace outside
