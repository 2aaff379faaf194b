#pragma once
// WaitCursor: the wait cursor over the whole application while the host is busy (its busy
// indication, handed in with SetBusy) or the screen's mouse pointer is the hourglass.

#include "controls/Connections.h"

namespace qtfront {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void SetBusy(bool busy);
    bool Showing() const { return m_showing; }

private:
    void Update();

    bool m_busy = false;
    bool m_showing = false;
    controls::Connections m_connections;
};

}  // namespace qtfront
