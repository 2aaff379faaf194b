#pragma once
// EventSource: the face of an object that raises events. The object names its outgoing (events)
// interface by id; a host subscribes a sink to that interface and gets a cookie back, which
// unsubscribes it. The face is reachable late-bound on every such object ("Advise" with the
// interface id as text and the sink, "Unadvise" with the cookie), so a script host, or a proxy
// standing for the object in another process, subscribes with ordinary late-bound calls.
//
//   class ctlItemSelect final : public com::Object<ctlItemSelect, ..., com::EventSourceOf<ctlItemSelect>> {
//       static constexpr com::Guid EventsIID = ...;
//       ... RaiseEvent(kOnSelectedItemKeyChanged, args, onSinkFailure);
//   };

#include "com/DispatchTable.h"
#include "com/EventSinks.h"

#include <string>

namespace com {

inline constexpr DispId DISPID_ADVISE = 0x7FFF0001;
inline constexpr DispId DISPID_UNADVISE = 0x7FFF0002;

class EventSource : public virtual Dispatch {
public:
    static constexpr Guid IID = Guid::Literal("{6A1C0D10-5B7E-4C8A-9E21-0C0A7D1E00E1}");

    virtual Guid EventsInterface() const = 0;
    // A sink (any object that answers Dispatch) for the events interface; an interface the
    // object does not raise fails with 5.
    virtual int32_t Advise(const Guid& eventsIid, const Ptr<Unknown>& sink) = 0;
    virtual void Unadvise(int32_t cookie) = 0;  // an unknown cookie fails with 5

    // The late-bound members every event source answers besides its own.
    static const DispatchTable<EventSource>& SubscriptionMembers();

protected:
    ~EventSource() override = default;

private:
    int32_t AdviseByText(const std::string& strEventsIID, const Ptr<Unknown>& pSink) {
        return Advise(Guid::Parse(strEventsIID), pSink);
    }
};

// The sinks of one class's events interface, Derived::EventsIID.
template <class Derived>
class EventSourceOf : public EventSource {
public:
    Guid EventsInterface() const override { return Derived::EventsIID; }
    int32_t Advise(const Guid& eventsIid, const Ptr<Unknown>& sink) override {
        if (eventsIid != Derived::EventsIID)
            throw Error::Runtime(err::InvalidArgument, "EventSource", "no events of " + eventsIid.ToString());
        return m_sinks.Add(sink);
    }
    void Unadvise(int32_t cookie) override { m_sinks.Remove(cookie); }

protected:
    ~EventSourceOf() override = default;

    // Calls every sink for the event (see EventSinks::Raise). The object keeps itself for the
    // call, so a sink may release it from inside.
    void RaiseEvent(const EventMember& event, std::span<Variant> args,
                    const EventSinks::FailureHandler& onSinkFailure) {
        if (m_sinks.Empty()) return;
        const Ptr<Unknown> self(static_cast<Unknown*>(this));
        m_sinks.Raise(event, args, onSinkFailure);
    }

private:
    EventSinks m_sinks;
};

// A host's late-bound subscription to any object's events, proxies included.
int32_t Advise(const Ptr<Unknown>& source, const Guid& eventsIid, const Ptr<Unknown>& sink);
void Unadvise(const Ptr<Unknown>& source, int32_t cookie);

}  // namespace com
