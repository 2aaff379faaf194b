/*
 * Keeps a list of cookie and sink pairs and delivers an event to each sink late-bound. Raise walks
 * a copy of the list, resolves the event in each sink through CallSink, and hands failures,
 * converted to Error, to the caller's handler. One failing sink therefore doesn't keep the event
 * from the others.
 */
#include "com/EventSinks.h"

#include <algorithm>
#include <exception>

namespace com {

namespace {
constexpr char kSource[] = "EventSinks";

// Calls the sink for the event; a sink with no member for it is left alone.
void CallSink(Dispatch& sink, const EventMember& event, std::span<Variant> args) {
    DispId id = event.id;
    bool named = true;
    try {
        id = sink.IdOfName(event.name);
    } catch (const Error& error) {
        // Only NotSupported means that the name is unknown; any other failure of the lookup is a
        // real one and goes to the handler.
        if (error.Number() != err::NotSupported) throw;
        named = false;
    }
    try {
        sink.Invoke(id, CallKind::Method, args);
    } catch (const Error& error) {
        // NotSupported is swallowed only when the name was unknown too. From a sink that resolved
        // the name, it is reported like any other failure.
        if (!named && error.Number() == err::NotSupported) return;
        throw;
    }
}

// Any failure of a sink as the error it is, or as an unexpected one.
Error FailureOf(const std::exception_ptr& failure, const EventMember& event) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        return Error::From(thrown);
    } catch (...) {
        return Error(err::InternalError, "the handler of " + std::string(event.name), "an unknown failure");
    }
}
}  // namespace

int32_t EventSinks::Add(const Ptr<Unknown>& sink) {
    if (!sink) throw Error::Runtime(err::ObjectRequired, kSource, "a sink is needed");
    Ptr<Dispatch> dispatch = Query<Dispatch>(sink);
    if (!dispatch) throw Error::Runtime(err::NotSupported, kSource, "the sink takes no late-bound calls");
    // The counter is raised before use, so the first cookie is 1, and removing a sink doesn't free
    // its number for a later one.
    m_sinks.emplace_back(++m_lastCookie, std::move(dispatch));
    return m_lastCookie;
}

void EventSinks::Remove(int32_t cookie) {
    const auto found = std::ranges::find(m_sinks, cookie, &std::pair<int32_t, Ptr<Dispatch>>::first);
    if (found == m_sinks.end())
        throw Error::Runtime(err::InvalidArgument, kSource, "no sink has the cookie " + std::to_string(cookie));
    m_sinks.erase(found);
}

bool EventSinks::Subscribed(int32_t cookie) const {
    return std::ranges::find(m_sinks, cookie, &std::pair<int32_t, Ptr<Dispatch>>::first) != m_sinks.end();
}

void EventSinks::Raise(const EventMember& event, std::span<Variant> args, const FailureHandler& onFailure) const {
    if (m_sinks.empty()) return;
    // The copy holds its own references, so a handler may add or remove sinks without invalidating
    // this loop or destroying the sink being called.
    const auto snapshot = m_sinks;
    std::exception_ptr reportFailure;
    for (const auto& [cookie, sink] : snapshot) {
        if (!Subscribed(cookie)) continue;
        try {
            CallSink(*sink, event, args);
        } catch (...) {
            const Error failure = FailureOf(std::current_exception(), event);
            try {
                onFailure(failure);
            } catch (...) {
                // Keeps the first failure of the handler and lets the loop go on.
                if (!reportFailure) reportFailure = std::current_exception();
            }
        }
    }
    if (reportFailure) std::rethrow_exception(reportFailure);
}

}  // namespace com
