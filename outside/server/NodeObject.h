#pragma once
// A node of the content tree other than the root. The server keeps one per GUID while cached.

#include "server/NodeMembers.h"

#include "com/Object.h"

namespace outside {

class NodeObject final : public com::Object<NodeObject, NodeMembers> {
public:
    explicit NodeObject(std::shared_ptr<NodeState> state) : m_state(std::move(state)) {}

    bool Supports(const com::Guid& iid) const override { return Object::Supports(iid) || AnswersOwnFace(iid); }
    const std::shared_ptr<NodeState>& SharedState() override { return m_state; }

    static const com::DispatchTable<NodeObject>& Members() { return NodeTable<NodeObject>(); }

private:
    std::shared_ptr<NodeState> m_state;
};

}  // namespace outside
