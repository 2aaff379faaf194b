/*
 * Hands each event to the subscribers before logging it, and tells busy observers only of real
 * changes.
 */
#include "hostframe/HostFrame.h"

namespace outside {

void HostFrame::Deliver(DeliveredEvent event) {
    for (const Subscriber& subscriber : m_subscribers) subscriber(event);
    m_log.push_back(std::move(event));
}

void HostFrame::ShowBusy(bool busy) {
    const bool wasBusy = IsBusy();
    if (busy) ++m_busyDepth;
    else if (m_busyDepth > 0) --m_busyDepth;
    // Going from depth 1 to 2 notifies nobody.
    if (IsBusy() != wasBusy)
        for (const BusyObserver& observer : m_busyObservers) observer(IsBusy());
}

}  // namespace outside
