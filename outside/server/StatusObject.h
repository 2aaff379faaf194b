#pragma once
// A node's status: its flags, and Refresh(True), which makes the next reads of the node come from
// the database.

#include "interfaces/NodeStatus.h"

#include "com/Object.h"

#include <memory>

namespace outside {

class NodeState;

class StatusObject final : public com::Object<StatusObject, ox::NodeStatus> {
public:
    explicit StatusObject(std::shared_ptr<NodeState> node) : m_node(std::move(node)) {}

    bool Of(const NodeState& node) const { return m_node.get() == &node; }

    int32_t Flags() override;
    void Refresh(bool fromServer) override;

    static const com::DispatchTable<StatusObject>& Members();

private:
    std::shared_ptr<NodeState> m_node;
};

}  // namespace outside
