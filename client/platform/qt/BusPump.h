#pragma once
// BusPump: serves a message bus connection's traffic (for the session bus: calls from other
// processes, answers, peers leaving) from the Qt event loop, the loops of modal dialogs included.
// It knows the connection only by its socket and two functions, so the Qt layer does not depend on
// the transport.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

namespace qtfront {

class BusPump : public QObject {
    Q_OBJECT
public:
    // process: handles everything ready now, false once the connection is closed (the pump then
    // stops watching its socket, which a closed connection would keep readable); due:
    // milliseconds until it wants process again (-1: only when the socket is readable).
    BusPump(int fd, std::function<bool()> process, std::function<int()> due);

private:
    void Pump();

    std::function<bool()> m_process;
    std::function<int()> m_due;
    std::unique_ptr<QSocketNotifier> m_readable;
    QTimer m_deadline;  // the connection's own deadlines (call timeouts)
};

}  // namespace qtfront
