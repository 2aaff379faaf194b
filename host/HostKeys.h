#pragma once
// HostKeys: the keys of the two views that run the host's commands, as the context menu would:
// Delete deletes the selected node or item (never the server root), F5 refreshes both views.

#include "host/MenuCommands.h"

#include "controls/Connections.h"

#include <cstdint>

namespace deskhost {

class DeskHost;

class HostKeys {
public:
    explicit HostKeys(DeskHost& host);  // the host outlives this object

private:
    void OnKey(Side side, int16_t keyCode);

    DeskHost& m_host;
    controls::Connections m_connections;
};

}  // namespace deskhost
