#pragma once
// Signal<Args...>: an observer list. Controls raise their events and change notifications through
// it; components and views subscribe with Connect and may disconnect at any time, also from inside
// a notification.

#include <cstdint>
#include <functional>
#include <algorithm>
#include <memory>
#include <vector>

namespace controls {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Connection = uint64_t;

    Connection Connect(Handler handler) {
        m_slots.push_back({++m_lastId, std::make_shared<Handler>(std::move(handler))});
        return m_lastId;
    }
    void Disconnect(Connection id) {
        std::erase_if(m_slots, [id](const Slot& slot) { return slot.id == id; });
    }
    void DisconnectAll() { m_slots.clear(); }
    bool Empty() const { return m_slots.empty(); }

    // Calls every handler connected when the emission starts, in connection order; a handler
    // disconnected meanwhile is skipped.
    template <class... Passed>
    void operator()(Passed&&... args) const {
        if (m_slots.empty()) return;
        const std::vector<Slot> snapshot = m_slots;
        for (const Slot& slot : snapshot)
            if (IsConnected(slot.id)) (*slot.handler)(args...);
    }

private:
    struct Slot {
        Connection id;
        std::shared_ptr<Handler> handler;
    };
    bool IsConnected(Connection id) const {
        for (const Slot& slot : m_slots)
            if (slot.id == id) return true;
        return false;
    }

    std::vector<Slot> m_slots;
    Connection m_lastId = 0;
};

}  // namespace controls
