/*
 * Runs m_process when the socket is readable, when the deadline timer fires and before the event
 * loop blocks, then adjusts the timer to what m_due asks for.
 */
#include "BusPump.h"

#include <QAbstractEventDispatcher>

namespace qtfront {

BusPump::BusPump(int fd, std::function<bool()> process, std::function<int()> due)
    : m_process(std::move(process)),
      m_due(std::move(due)),
      m_readable(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
    connect(m_readable.get(), &QSocketNotifier::activated, this, [this] { Pump(); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { Pump(); });
    // Messages already read into the connection's buffer do not make the socket readable again.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { Pump(); });
}

void BusPump::Pump() {
    // The disabled notifier doubles as the closed mark: aboutToBlock keeps firing after the
    // connection has ended.
    if (!m_readable->isEnabled()) return;
    if (!m_process()) {
        m_readable->setEnabled(false);
        m_deadline.stop();
        return;
    }
    const int due = m_due();
    // A timer due sooner is kept: with 200 ms left, a due of 500 changes nothing and a due of 50
    // restarts it.
    if (due < 0) m_deadline.stop();
    else if (!m_deadline.isActive() || m_deadline.remainingTime() > due) m_deadline.start(due);
}

}  // namespace qtfront
