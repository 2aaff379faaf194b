/*
 * Merges repeated flush requests into one queued call.
 */
#include "qt/ItemModelBase.h"

namespace qtfront {

void ItemModelBase::Flush() {
    m_flushQueued = false;
    FlushPending();
}

void ItemModelBase::ScheduleFlush() {
    if (m_flushQueued) return;
    m_flushQueued = true;
    // The flag is tested again because a direct Flush may have done the work meanwhile.
    QMetaObject::invokeMethod(this, [this] { if (m_flushQueued) Flush(); }, Qt::QueuedConnection);
}

}  // namespace qtfront
