#pragma once
// EventSinks: the sinks subscribed to one object's events, each called late-bound when the object
// raises an event. A sink is any object that answers Dispatch: it is called by the event's name
// when it knows that name, else by the event's dispatch id (a sink built on the events
// interface's ids); a sink that has neither does not handle the event and is passed over.

#include "com/Dispatch.h"
#include "com/Error.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace com {

// One event of an events interface.
struct EventMember {
    DispId id;
    std::string_view name;
};

class EventSinks {
public:
    using FailureHandler = std::function<void(const Error&)>;

    int32_t Add(const Ptr<Unknown>& sink);  // the cookie; no object 424, no late binding 438
    void Remove(int32_t cookie);            // an unknown cookie fails with 5
    bool Empty() const { return m_sinks.empty(); }

    // Calls the sinks subscribed when the raise starts, in the order they subscribed, skipping
    // one unsubscribed meanwhile; each sink holds a reference for its call. By-reference
    // arguments are written back into args, so the next sink and the raiser see them. A sink
    // that fails goes to onFailure and the next sink is called; if onFailure itself fails, the
    // first such failure is raised again once every sink had its call.
    void Raise(const EventMember& event, std::span<Variant> args, const FailureHandler& onFailure) const;

private:
    bool Subscribed(int32_t cookie) const;

    std::vector<std::pair<int32_t, Ptr<Dispatch>>> m_sinks;
    int32_t m_lastCookie = 0;
};

}  // namespace com
