#pragma once
// One log that every recording double of a test writes to, so a test can assert the order of
// calls across provider, display object, binders and main window.

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace widgets_test {

class CallLog {
public:
    // Runs inside each call as it is recorded: where a test acts as the host would from inside it.
    std::function<void()> onCall;

    void Add(std::string call) {
        m_calls.push_back(std::move(call));
        if (onCall) onCall();
    }
    std::vector<std::string> Take() { return std::exchange(m_calls, {}); }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

using Log = std::shared_ptr<CallLog>;

inline std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace widgets_test
