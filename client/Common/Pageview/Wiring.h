#pragma once
// Wiring: the event handlers a form class connects to its controls, disconnected when the class
// goes. A front end may keep a control alive longer than the class whose handlers it would call.

#include "controls/Signal.h"

#include "com/Ptr.h"

#include <functional>
#include <utility>
#include <vector>

namespace Pageview {

class Wiring {
public:
    Wiring() = default;
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring() {
        for (const auto& disconnect : m_disconnects) disconnect();
    }

    // Connects handler to the signal member of control, which the wiring keeps alive.
    template <class Control, class... Args, class Handler>
    void Connect(const com::Ptr<Control>& control, controls::Signal<Args...> Control::*signal, Handler handler) {
        const auto id = ((*control).*signal).Connect(std::move(handler));
        m_disconnects.push_back([control, signal, id] { ((*control).*signal).Disconnect(id); });
    }

private:
    std::vector<std::function<void()>> m_disconnects;
};

}  // namespace Pageview
