/*
 * Answers for a node's status through the shared NodeState, keeping no copy of its own, so flags
 * are taken from the node's record at each call.
 */
#include "server/StatusObject.h"

#include "server/NodeState.h"
#include "server/ServerStore.h"

namespace outside {

int32_t StatusObject::Flags() {
    m_node->Store().EnterMember("NodeStatus.Flags");
    return m_node->Record().flags;
}

void StatusObject::Refresh(bool fromServer) {
    m_node->Store().Enter(Operation::Refresh);
    // Refresh(False) still enters the store but leaves the node's record as it is.
    if (fromServer) m_node->MarkStale();
}

const com::DispatchTable<StatusObject>& StatusObject::Members() {
    static const com::DispatchTable<StatusObject> table{
        com::Get(1, "Flags", &StatusObject::Flags),
        com::Method(2, "Refresh", &StatusObject::Refresh),
    };
    return table;
}

}  // namespace outside
