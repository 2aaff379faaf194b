#include "BusPump.h"

#include "remote/Bus.h"

#include <QAbstractEventDispatcher>

namespace qtfront {

BusPump::BusPump(remote::Bus& bus)
    : m_bus(bus), m_readable(std::make_unique<QSocketNotifier>(bus.Fd(), QSocketNotifier::Read)) {
    connect(m_readable.get(), &QSocketNotifier::activated, this, [this] { Pump(); });
    m_due.setSingleShot(true);
    connect(&m_due, &QTimer::timeout, this, [this] { Pump(); });
    // Messages already read into the bus library's buffer do not make the socket readable again.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { Pump(); });
}

void BusPump::Pump() {
    m_bus.ProcessPending();
    Arm();
}

void BusPump::Arm() {
    const int due = m_bus.PollTimeoutMs();
    if (due < 0) m_due.stop();
    else m_due.start(due);
}

}  // namespace qtfront
