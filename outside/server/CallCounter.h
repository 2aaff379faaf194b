#pragma once
// How many times each server operation ran: tests and benchmarks assert what a fill costs.

#include "server/Operation.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace outside {

class CallCounter {
public:
    void Add(Operation op) { ++m_counts[static_cast<std::size_t>(op)]; }
    void AddCall() { ++m_total; }  // one call entering the server, an operation's or a member's
    int64_t Count(Operation op) const { return m_counts[static_cast<std::size_t>(op)]; }
    int64_t Count(std::string_view name) const;  // an unknown name fails with error 5
    int64_t Total() const { return m_total; }  // every call that entered the server
    void Clear() {
        m_counts.fill(0);
        m_total = 0;
    }

private:
    std::array<int64_t, static_cast<std::size_t>(Operation::Count_)> m_counts{};
    int64_t m_total = 0;
};

}  // namespace outside
