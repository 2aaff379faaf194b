/*
 * Answers fetches of nodes and users and the one supported query from the store's database, and
 * acts as the root node as well. GetNodeByGuid looks at the last two nodes, then at the root, then
 * at the map m_nodes, and reads the database only for a node not found there. The store can look
 * up cached states through a callback into this object. A query takes three calls in order:
 * SetQuery, SetQueryParameter, RunQuery.
 */
#include "server/ServerObject.h"

#include "server/GuidListObject.h"
#include "server/ServerStore.h"
#include "server/UserNodeObject.h"

namespace outside {

namespace {
constexpr char kShortcutsQuery[] = "ShortcutsToNode";
constexpr char kNodeParameter[] = "GuidOfNode";
// Invoke and HasEntry choose the table by this number alone, so a node member with id 100 or more
// would be out of reach.
constexpr com::DispId kFirstServerId = 100;  // node members take the ids below
}  // namespace

// Writes find the states of cached nodes here, so a fetch tracks nothing of its own.
ServerObject::ServerObject(std::shared_ptr<ServerStore> store) : m_store(std::move(store)) {
    // The callback holds a bare this, so the destructor must take it back. An empty pointer in the
    // map counts as not cached: GetNodeByGuid leaves one there while it reads the row.
    m_store->SetNodeCache([this](const std::string& guid) -> NodeState* {
        const auto found = m_nodes.find(guid);
        return found == m_nodes.end() || !found->second ? nullptr : &found->second->State();
    });
}

// The store may outlive the server object (node objects a host holds keep it).
ServerObject::~ServerObject() { m_store->SetNodeCache(nullptr); }

// The root's state is made at first use and kept until DropCache. It is not in m_nodes, so the
// callback above cannot find it and the store is told of it through Track.
const std::shared_ptr<NodeState>& ServerObject::SharedState() {
    if (!m_root) {
        const std::string guid = m_store->RootGuid();
        // Taken before the row is read, so the state does not carry a generation later than its
        // data.
        const uint64_t generation = m_store->Generation();
        m_root = std::make_shared<NodeState>(m_store, m_store->RequireNode(guid, Operation::NodeRead), false, generation);
        m_store->Track(guid, m_root);
    }
    return m_root;
}

com::Ptr<ox::Node> ServerObject::GetNodeByGuid(const std::string& guid, bool) {
    m_store->Enter(Operation::GetNodeByGuid);
    if (m_store->Compact()) m_store->Calls().Add(Operation::CompactFetch);
    NodeObject* node = Cached(guid);
    // The root has no NodeObject of its own; the server stands for it and m_nodes gets no entry.
    if (!node && guid == m_store->RootGuid()) return com::Ptr<ox::Node>(static_cast<ox::Node*>(this));
    try {
        if (!node) {
            // Room for the children read ahead at once, not by doubling as they come.
            m_nodes.reserve(m_nodes.size() + 1 + m_store->AwaitedFetches());
            // One lookup for both outcomes: a miss leaves the slot it made empty until the node is read.
            const auto [slot, added] = m_nodes.try_emplace(guid);
            // Not added means the node was fetched before and has only dropped out of m_recent;
            // its object is used again without a read.
            if (added) {
                const uint64_t generation = m_store->Generation();
                std::shared_ptr<NodeState> state;
                // The state is made from the row where it lies, without a record in between.
                if (!m_store->ReadNodeRow(guid, [&](const NodeRow& row) {
                        state = std::make_shared<NodeState>(m_store, row, m_store->Compact(), generation);
                    }))
                    m_store->RaiseNodeNotFound(guid, Operation::GetNodeByGuid);
                slot->second = com::Make<NodeObject>(std::move(state));
            }
            // A plain pointer will do: the map's reference keeps the object alive, and growth of
            // the map moves the references and not the objects.
            node = slot->second.Get();
            Remember(node);
        }
        // Inside the try, so a failure to refresh also removes the node from the cache.
        if (node->State().Stale()) node->State().Record();
        return com::Ptr<ox::Node>(node);
    } catch (...) {
        // A node gone from the database is gone from the cache too.
        m_nodes.erase(guid);
        // These pointers do not own their nodes, and one may be the node just erased, so both are
        // cleared.
        m_recent.fill(nullptr);
        throw;
    }
}

NodeObject* ServerObject::Cached(const std::string& guid) {
    // Looks only at the two latest nodes; a miss here does not mean that the node is missing from
    // m_nodes.
    for (NodeObject* node : m_recent)
        if (node && node->SharedState()->Guid() == guid) return node;
    return nullptr;
}

void ServerObject::Remember(NodeObject* node) {
    // The slots are filled in turn: A goes to 0, B to 1, and C replaces A. Only nodes that Cached
    // did not find come here, so one node does not take both slots.
    m_recent[m_older] = node;
    m_older = (m_older + 1) % m_recent.size();
}

com::Ptr<ox::UserNode> ServerObject::GetUserNodeByGuid(const std::string& guid) {
    m_store->Enter(Operation::GetUserNodeByGuid);
    auto select = m_store->Db().Cached("SELECT path, is_group FROM users WHERE guid = ?1");
    select->Bind(1, guid);
    if (select->Step()) return com::Make<UserNodeObject>(guid, select->Text(0), select->Int(1) != 0);
    ErrorRecord error;
    error.number = server_err::UserNotFound;
    error.description = "The user or group " + guid + " does not exist on the server.";
    error.sourceText2 = "GetUserNodeByGuid";
    error.extraInfo = guid;
    error.recommendedAction = "Check the account; it may have been removed.";
    // Raise does not return, so no result is needed after it.
    m_store->Raise(std::move(error));
}

void ServerObject::FailQuery(const std::string& what) {
    ErrorRecord error;
    error.number = server_err::BadQuery;
    error.description = what;
    error.sourceText2 = "Query";
    error.recommendedAction = "Use the query \"ShortcutsToNode\" with the parameter \"GuidOfNode\".";
    m_store->Raise(std::move(error));
}

void ServerObject::SetQuery(const std::string& name) {
    // Checked before anything is stored, so an unknown name leaves the earlier query and its
    // parameter as they were.
    if (name != kShortcutsQuery) FailQuery("The server has no query named \"" + name + "\".");
    m_query = name;
    // A parameter belongs to one selection and must be set again after each SetQuery.
    m_queryNode.clear();
}

void ServerObject::SetQueryParameter(const std::string& name, const com::Variant& value, bool) {
    if (m_query.empty()) FailQuery("No query was selected before its parameter \"" + name + "\".");
    if (name != kNodeParameter) FailQuery("The query " + m_query + " has no parameter \"" + name + "\".");
    m_queryNode = value.ToString();
}

com::Ptr<ox::GuidList> ServerObject::RunQuery() {
    m_store->Enter(Operation::RunQuery);
    // An empty parameter text counts as not set.
    if (m_query.empty() || m_queryNode.empty()) FailQuery("The query or its parameter \"GuidOfNode\" is not set.");
    // The row order gives repeated runs over unchanged data the same sequence. A node without
    // shortcuts gives an empty list and no error.
    auto select = m_store->Db().Cached("SELECT guid FROM nodes WHERE target = ?1 ORDER BY rowid");
    select->Bind(1, m_queryNode);
    std::vector<std::string> guids;
    while (select->Step()) guids.push_back(select->Text(0));
    return com::Make<GuidListObject>(std::move(guids));
}

// The states a host still holds once the cache lets go of them are tracked by the store from then on.
void ServerObject::DropCache() {
    // Cleared first, as these pointers would dangle once m_nodes lets go of its nodes.
    m_recent.fill(nullptr);
    // Weak, so this list keeps no state alive. With 100 nodes cached and 3 still held by a host,
    // only those 3 can be locked after the clear, and they are the ones handed to Track.
    std::vector<std::weak_ptr<NodeState>> states;
    states.reserve(m_nodes.size());
    for (const auto& [guid, node] : m_nodes)
        if (node) states.push_back(node->SharedState());
    m_nodes.clear();
    for (const std::weak_ptr<NodeState>& held : states)
        if (const auto state = held.lock()) m_store->Track(state->Guid(), state);
    // Both the state and the store's note of the root go, so the next SharedState asks for the
    // root again.
    m_root.reset();
    m_store->ForgetRoot();
    m_store->ForgetReleased();
}

const com::DispatchTable<ServerObject>& ServerObject::ServerTable() {
    static const com::DispatchTable<ServerObject> table{
        com::Method(kFirstServerId, "GetNodeByGuid", &ServerObject::GetNodeByGuid),
        com::Method(kFirstServerId + 1, "GetUserNodeByGuid", &ServerObject::GetUserNodeByGuid),
        com::Method(kFirstServerId + 2, "SetQuery", &ServerObject::SetQuery),
        com::Method(kFirstServerId + 3, "SetQueryParameter", &ServerObject::SetQueryParameter),
        com::Method(kFirstServerId + 4, "RunQuery", &ServerObject::RunQuery),
    };
    return table;
}

// The server's own names come first, so one of them would hide a node member of the same name.
com::DispId ServerObject::IdOfName(std::string_view name) const {
    try {
        return ServerTable().IdOfName(name);
    } catch (const com::Error&) {
        return NodeTable<ServerObject>().IdOfName(name);
    }
}

com::Variant ServerObject::Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) {
    // The table's own ids run from 100 for GetNodeByGuid to 104 for RunQuery; 99 and below go to
    // the root node's members.
    if (id >= kFirstServerId) return ServerTable().Invoke(*this, id, kind, args);
    return NodeTable<ServerObject>().Invoke(*this, id, kind, args);
}

// Must split the ids just as Invoke does, or it would answer for the wrong table.
bool ServerObject::HasEntry(com::DispId id, com::CallKind kind) const {
    if (id >= kFirstServerId) return ServerTable().HasEntry(id, kind);
    return NodeTable<ServerObject>().HasEntry(id, kind);
}

}  // namespace outside
