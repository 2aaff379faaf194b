#pragma once
// A list of nodes of one server in the order added.

#include "interfaces/NodeList.h"

#include "com/Object.h"

#include <vector>

namespace outside {

class NodeListObject final : public com::Object<NodeListObject, ox::NodeList> {
public:
    void Init(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Session>& session, int32_t) override {
        m_server = server;
        m_session = session;
    }
    void Add(const com::Ptr<ox::Node>& node) override {
        if (!node) throw com::Error::Runtime(com::err::ObjectRequired, "NodeList");
        m_nodes.push_back(node);
    }
    int32_t Count() override { return static_cast<int32_t>(m_nodes.size()); }
    com::Ptr<ox::Node> Item(int32_t index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "NodeList", "item " + std::to_string(index));
        // Written out here: GCC takes a function doing nothing but prefetches for one without
        // effects and drops its calls.
        const std::size_t at = static_cast<std::size_t>(index);
        if (at + 2 * kPrefetchAhead < m_nodes.size()) __builtin_prefetch(m_nodes[at + 2 * kPrefetchAhead].Get());
        if (at + kPrefetchAhead < m_nodes.size()) __builtin_prefetch(static_cast<com::Unknown*>(m_nodes[at + kPrefetchAhead].Get()));
        return m_nodes[at];
    }

    static const com::DispatchTable<NodeListObject>& Members() {
        static const com::DispatchTable<NodeListObject> table{
            com::Method(1, "Init", &NodeListObject::Init),
            com::Method(2, "Add", &NodeListObject::Add),
            com::Get(3, "Count", &NodeListObject::Count),
            com::Get(0, "Item", &NodeListObject::Item),
        };
        return table;
    }

private:
    // A walk asks for the entries in order: ask the memory for the nodes it will want a few
    // entries later, so handing out a node does not wait for it. Handing out takes a reference,
    // whose count sits in the node's identity, a cache line or two past where the node's face
    // starts, and finding the identity reads the face's first line. So the face is asked for
    // twice as far ahead as the identity, which by then is found without waiting.
    static constexpr std::size_t kPrefetchAhead = 8;

    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Session> m_session;
    std::vector<com::Ptr<ox::Node>> m_nodes;
};

}  // namespace outside
