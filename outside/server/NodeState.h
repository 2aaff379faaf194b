#pragma once
// The data of one node as its object holds it, read from the database when the node is fetched
// and again on the first read after Refresh(True) (or after a write touched it). A compact fetch
// reads the node's row only; its properties and contents follow when first asked for.

#include "server/ChildCollection.h"
#include "server/NodeRecord.h"

#include "com/Ptr.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace outside {

class ServerStore;

class NodeState {
public:
    // generation: the store's when the record was read (ServerStore::Generation).
    NodeState(std::shared_ptr<ServerStore> store, NodeRecord record, bool compact, uint64_t generation);
    // Straight from a row the store hands out (ServerStore::ReadNodeRow).
    NodeState(std::shared_ptr<ServerStore> store, const NodeRow& row, bool compact, uint64_t generation);

    // Fresh after MarkStale. Inline up to the refresh: every member read passes here.
    const NodeRecord& Record() {
        if (m_stale) Refresh();
        return m_record;
    }
    const std::string& Guid() const { return m_record.guid; }  // never changes
    const std::vector<NamedValue>& Properties();
    const std::vector<NamedValue>& Contents();
    com::Ptr<ChildCollection> Children();  // the same collection on every call
    bool Stale() const { return m_stale; }
    void MarkStale();
    ServerStore& Store() { return *m_store; }
    const std::shared_ptr<ServerStore>& SharedStore() const { return m_store; }

private:
    void Refresh();
    void ReadDetails();

    std::shared_ptr<ServerStore> m_store;
    NodeRecord m_record;
    std::optional<std::vector<NamedValue>> m_properties;
    std::optional<std::vector<NamedValue>> m_contents;
    com::Ptr<ChildCollection> m_children;
    bool m_stale = false;
    uint64_t m_readIn = 0;  // the store's generation the record was read in
};

}  // namespace outside
