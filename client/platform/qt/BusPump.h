#pragma once
// BusPump: serves this process's session bus traffic (calls from other processes, answers,
// peers leaving) from the Qt event loop, including the loops of modal dialogs.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace remote {
class Bus;
}

namespace qtfront {

class BusPump : public QObject {
    Q_OBJECT
public:
    explicit BusPump(remote::Bus& bus);

private:
    void Pump();
    void Arm();

    remote::Bus& m_bus;
    std::unique_ptr<QSocketNotifier> m_readable;
    QTimer m_due;  // the bus's own deadlines (call timeouts)
};

}  // namespace qtfront
