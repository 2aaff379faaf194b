/*
 * Publishes subscription as two late-bound members and gives hosts matching helpers that call them
 * by name.
 */
#include "com/EventSource.h"

namespace com {

const DispatchTable<EventSource>& EventSource::SubscriptionMembers() {
    static const DispatchTable<EventSource> table{
        Method(DISPID_ADVISE, "Advise", &EventSource::AdviseByText),
        Method(DISPID_UNADVISE, "Unadvise", &EventSource::Unadvise),
    };
    return table;
}

int32_t Advise(const Ptr<Unknown>& source, const Guid& eventsIid, const Ptr<Unknown>& sink) {
    // The interface id travels as text because AdviseByText parses it back.
    return CallMethod(source, "Advise", {Variant(eventsIid.ToString()), Variant(sink)}).ToLong();
}

void Unadvise(const Ptr<Unknown>& source, int32_t cookie) { CallMethod(source, "Unadvise", {Variant(cookie)}); }

}  // namespace com
