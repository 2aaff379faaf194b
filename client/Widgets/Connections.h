#pragma once
// The handlers a widget connected to its child controls' events, disconnected when the widget
// goes, so a control that outlives its widget (a host holding it) never calls into a dead one.
// Declare it after the child controls it connects to.

#include <functional>
#include <utility>
#include <vector>

namespace Panelkit {

class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() {
        for (const auto& disconnect : m_disconnect) disconnect();
    }

    template <class Signal, class Handler>
    void Add(Signal& signal, Handler handler) {
        const auto id = signal.Connect(std::move(handler));
        m_disconnect.push_back([&signal, id] { signal.Disconnect(id); });
    }

private:
    std::vector<std::function<void()>> m_disconnect;
};

}  // namespace Panelkit
