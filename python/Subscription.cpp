/*
 * Ends an event subscription through the object it was made on.
 */
#include "Subscription.h"

#include "com/EventSource.h"

namespace pyclient {

void Subscription::Unadvise() {
    if (!m_active) return;
    com::Unadvise(m_source.Target(), m_cookie);
    m_active = false;
}

}  // namespace pyclient
