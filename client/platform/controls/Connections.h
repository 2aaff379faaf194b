#pragma once
// The handlers an object connected to other objects' signals, disconnected when it goes (or on
// DisconnectAll), so a signal that outlives the listener never calls into a dead one.

#include <functional>
#include <utility>
#include <vector>

namespace controls {

class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { DisconnectAll(); }

    template <class Signal, class Handler>
    void Add(Signal& signal, Handler handler) {
        const auto id = signal.Connect(std::move(handler));
        m_disconnect.push_back([&signal, id] { signal.Disconnect(id); });
    }
    void DisconnectAll() {
        for (const auto& disconnect : m_disconnect) disconnect();
        m_disconnect.clear();
    }

private:
    std::vector<std::function<void()>> m_disconnect;
};

}  // namespace controls
