/*
 * Loads a node's row and details from the store and reloads them after MarkStale. Marking reads
 * nothing; the next access through Record does.
 */
#include "server/NodeState.h"

#include "server/ServerStore.h"

namespace outside {

NodeState::NodeState(std::shared_ptr<ServerStore> store, NodeRecord record, bool compact, uint64_t generation)
    : m_store(std::move(store)), m_record(std::move(record)), m_readIn(generation) {
    if (!compact) ReadDetails();
}

NodeState::NodeState(std::shared_ptr<ServerStore> store, const NodeRow& row, bool compact, uint64_t generation)
    : m_store(std::move(store)), m_record(row.Record()), m_readIn(generation) {
    if (!compact) ReadDetails();
}

void NodeState::Refresh() {
    // Read in a state of the database that still holds, the row is what a read would give.
    if (m_store->StillCurrent(m_readIn)) {
        m_store->Enter(Operation::NodeRead);
    } else {
        // Taken before the read, so a write in between leaves the row with an older generation and
        // not a newer one than it was read in. If RequireNode throws, m_stale stays set and the
        // next access tries again.
        const uint64_t generation = m_store->Generation();
        m_record = m_store->RequireNode(m_record.guid, Operation::Refresh);
        m_readIn = generation;
    }
    m_properties.reset();
    m_contents.reset();
    m_stale = false;
}

void NodeState::ReadDetails() {
    m_store->Enter(Operation::DetailRead);
    m_properties = m_store->ReadProperties(m_record.guid);
    m_contents = m_store->ReadContents(m_record.guid);
}

const std::vector<NamedValue>& NodeState::Properties() {
    // Comes before the test below, because a refresh empties m_properties.
    Record();
    if (!m_properties) ReadDetails();
    return *m_properties;
}

const std::vector<NamedValue>& NodeState::Contents() {
    Record();
    if (!m_contents) ReadDetails();
    return *m_contents;
}

com::Ptr<ChildCollection> NodeState::Children() {
    if (!m_children) m_children = com::Make<ChildCollection>(m_store, Record().guid);
    // Refreshes a stale node even when the collection already exists.
    Record();
    return m_children;
}

void NodeState::MarkStale() {
    m_stale = true;
    // The collection is marked, not replaced, because callers may still hold it.
    if (m_children) m_children->MarkStale();
}

}  // namespace outside
