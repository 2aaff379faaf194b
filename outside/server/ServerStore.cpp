#include "server/ServerStore.h"

#include "server/GuidOrder.h"
#include "server/NodeState.h"
#include "server/NodeTypeNames.h"

#include <sqlite3.h>

#include <algorithm>

namespace outside {

namespace {
constexpr std::size_t kKeptErrors = 256;
// Bounds how old a snapshot a read of a file may see, and how many rows are kept at a time.
constexpr auto kSnapshotLife = std::chrono::seconds(1);
constexpr std::size_t kKeptRowsLimit = 200'000;
constexpr std::size_t kKeptTextLimit = 64 << 20;

constexpr char kTables[] = R"sql(
CREATE TABLE IF NOT EXISTS nodes(
  guid TEXT PRIMARY KEY, parent TEXT, position INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL,
  flags INTEGER NOT NULL, rights INTEGER NOT NULL, scope TEXT NOT NULL, mime TEXT NOT NULL,
  state INTEGER NOT NULL, approval INTEGER NOT NULL, modified REAL NOT NULL, target TEXT);
CREATE TABLE IF NOT EXISTS properties(guid TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL,
  value TEXT NOT NULL, PRIMARY KEY(guid, position)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS contents(guid TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL,
  mime TEXT NOT NULL, PRIMARY KEY(guid, position)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS users(guid TEXT PRIMARY KEY, path TEXT NOT NULL, is_group INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS well_known(kind INTEGER PRIMARY KEY, guid TEXT NOT NULL);
)sql";
// The indexes that only reads use (the primary keys also keep the rows unique). Few nodes are
// shortcuts, and only shortcuts are looked up by their target.
constexpr char kSecondaryIndexes[] = R"sql(
CREATE INDEX IF NOT EXISTS nodes_by_parent ON nodes(parent, position);
CREATE INDEX IF NOT EXISTS nodes_by_target ON nodes(target) WHERE target IS NOT NULL;
)sql";
constexpr char kDropSecondaryIndexes[] = "DROP INDEX IF EXISTS nodes_by_parent; DROP INDEX IF EXISTS nodes_by_target;";

std::string NodeColumns(std::string_view parent) {
    return "SELECT guid, " + std::string(parent) +
           ", name, type, flags, rights, scope, mime, state, approval, modified, IFNULL(target, '') FROM nodes ";
}
const std::string kNodeByGuid = NodeColumns("IFNULL(parent, '')") + "WHERE guid = ?1";
// Every row's parent is the text bound (equal under BINARY: the same bytes), so it is not read per row.
const std::string kNodesByParent = NodeColumns("NULL") + "WHERE parent = ?1";
// The first parent at or after a GUID, in the order of the index (BINARY: bytes, then length).
constexpr char kNextParent[] = "SELECT parent FROM nodes WHERE parent >= ?1 ORDER BY parent LIMIT 1";

// Whether a text is "True" in any case. No character beyond ASCII folds to a letter of it (checked
// over every code point), and only 'T' and 't' give 't' with the case bit set: a byte-wise
// compare decides what the case-blind one would.
bool IsTrueText(std::string_view value) {
    return value.size() == 4 && (value[0] | 0x20) == 't' && (value[1] | 0x20) == 'r' && (value[2] | 0x20) == 'u' &&
           (value[3] | 0x20) == 'e';
}

// The row a statement of node columns stands on, valid until it steps again. A children query
// gives the parent it was bound to instead of its column.
NodeRow RowOf(const sql::Statement& select, std::optional<std::string_view> parent = std::nullopt) {
    NodeRow r;
    r.guid = select.TextView(0);
    r.parent = parent ? *parent : select.TextView(1);
    r.name = select.TextView(2);
    r.type = static_cast<int32_t>(select.Int(3));
    r.flags = static_cast<int32_t>(select.Int(4));
    r.rights = static_cast<int32_t>(select.Int(5));
    r.scope = select.TextView(6);
    r.mimeType = select.TextView(7);
    r.state = static_cast<int32_t>(select.Int(8));
    r.approval = static_cast<int32_t>(select.Int(9));
    r.lastModified = select.Real(10);
    r.target = select.TextView(11);
    return r;
}
}  // namespace

ServerStore::ServerStore(sql::Database db) : m_db(std::move(db)), m_inMemory(m_db.InMemory()) {
    m_db.Execute(kTables);
    m_db.Execute(kSecondaryIndexes);
}

void ServerStore::DropSecondaryIndexes() { m_db.Execute(kDropSecondaryIndexes); }
void ServerStore::CreateSecondaryIndexes() { m_db.Execute(kSecondaryIndexes); }

void ServerStore::RaiseIfPlanned(Operation op) {
    const int64_t call = m_calls.Count(op);
    if (auto fault = m_faults.FaultFor(op, call, m_calls.Total())) RaisePlanned(std::move(*fault), NameOf(op), call);
}

void ServerStore::RaiseIfPlanned(std::string_view member) {
    if (auto fault = m_faults.FaultForMember(member, m_calls.Total()))
        RaisePlanned(std::move(*fault), member, m_calls.Total());
}

void ServerStore::RaisePlanned(PlannedFault fault, std::string_view name, int64_t call) {
    ErrorRecord record;
    record.number = fault.number;
    record.description = std::move(fault.description);
    record.sourceText2 = std::string(name);
    record.sourceNumber = static_cast<int32_t>(call);
    record.debugInfo = "planned failure of call " + std::to_string(call) + " of " + std::string(name);
    record.recommendedAction = "Try the operation again.";
    Raise(std::move(record));
}

void ServerStore::Raise(ErrorRecord record) {
    com::Error error(record.number, kServerSource, record.description);
    m_errors.push_back(std::move(record));
    if (m_errors.size() > kKeptErrors) m_errors.pop_front();
    throw error;
}

std::optional<ErrorRecord> ServerStore::FindError(const std::string& description) const {
    for (auto it = m_errors.rbegin(); it != m_errors.rend(); ++it)
        if (it->description == description) return *it;
    return std::nullopt;
}

// Fetches switch the same option on and off all the time: the option set last is found again
// without hashing its name.
void ServerStore::SetOption(const std::string& name, const std::string& value) {
    const bool sameName = m_lastOption && m_lastOption->first == name;
    if (!sameName) {
        m_lastOption = &*m_options.try_emplace(name).first;
        m_lastIsCompact = name == "CompactRepresentation";
    }
    m_lastOption->second.assign(value);
    m_optionLog.Add(name, value, sameName);
    if (m_lastIsCompact) m_compact = IsTrueText(value);
}

std::string ServerStore::Option(const std::string& name) const {
    const auto found = m_options.find(name);
    return found == m_options.end() ? std::string() : found->second;
}

bool ServerStore::KeptRowsFull() const { return m_kept.Size() >= kKeptRowsLimit || m_kept.TextBytes() >= kKeptTextLimit; }

bool ServerStore::KeptRowsCurrent() const {
    return m_inMemory || (m_db.Reading() && std::chrono::steady_clock::now() - m_snapshotSince < kSnapshotLife);
}

KeptRows::Row* ServerStore::KeptRow(std::string_view guid) {
    if (m_kept.Empty()) return nullptr;
    if (!KeptRowsCurrent()) {
        ForgetReadAhead();
        return nullptr;
    }
    return m_kept.Find(guid);
}

// A read kept is a read of the database as it is now; only the first fetch of a row read ahead
// goes uncounted, being part of the read ahead.
bool ServerStore::ReadNodeRow(const std::string& guid, absl::FunctionRef<void(const NodeRow&)> use) {
    if (KeptRows::Row* kept = KeptRow(guid)) {
        if (m_kept.TakeFetch(*kept)) Enter(Operation::NodeRead);
        use(kept->row);
        return true;
    }
    Enter(Operation::NodeRead);
    auto select = m_db.Cached(kNodeByGuid);
    select->Bind(1, guid);
    if (!select->Step()) return false;
    const NodeRow row = RowOf(*select);
    // Kept too while the database stays as read: walks up to the root read each ancestor again.
    if (KeptRowsCurrent() && !KeptRowsFull()) m_kept.Add(row, false, true);
    use(row);
    return true;
}

std::optional<NodeRecord> ServerStore::ReadNode(const std::string& guid) {
    std::optional<NodeRecord> record;
    ReadNodeRow(guid, [&](const NodeRow& row) { record = row.Record(); });
    return record;
}

void ServerStore::BeginSnapshot() {
    if (m_inMemory || (m_db.Reading() && KeptRowsCurrent())) return;
    ForgetReadAhead();
    m_db.BeginRead();
    m_snapshotSince = std::chrono::steady_clock::now();
}

void ServerStore::ReadChildrenAhead(const std::string& parent, std::size_t expected) {
    if (KeptRowsFull()) ForgetReadAhead();
    Enter(Operation::NodeRead);
    BeginSnapshot();
    m_kept.Reserve(expected);
    std::vector<std::size_t> rows;
    rows.reserve(expected);
    {
        auto select = m_db.Cached(kNodesByParent);
        select->Bind(1, parent);
        while (select->Step()) rows.push_back(m_kept.Add(RowOf(*select, parent), false));
    }
    MarkChildless(rows);
}

// Walking the rows in GUID order, one look at the first parent at or after a row's GUID settles
// every row before that parent: a list of leaves costs a look per parent among its GUIDs, not a
// look per child.
void ServerStore::MarkChildless(const std::vector<std::size_t>& rows) {
    std::vector<GuidOrder::Entry> byGuid;
    byGuid.reserve(rows.size());
    for (std::size_t row : rows) byGuid.push_back({0, m_kept.At(row).row.guid, row});
    GuidOrder::Sort(byGuid);
    auto next = m_db.Cached(kNextParent);
    for (std::size_t i = 0; i < byGuid.size();) {
        next->Reset();
        next->Bind(1, byGuid[i].text);
        const bool found = next->Step() && next->ColumnType(0) == SQLITE_TEXT;
        const std::string_view parent = found ? next->TextView(0) : std::string_view();
        for (; i < byGuid.size() && (!found || byGuid[i].text < parent); ++i) m_kept.At(byGuid[i].row).childless = true;
        if (i < byGuid.size() && byGuid[i].text == parent) ++i;
    }
}

NodeRecord ServerStore::RequireNode(const std::string& guid, Operation op) {
    if (auto record = ReadNode(guid)) return std::move(*record);
    RaiseNodeNotFound(guid, op);
}

void ServerStore::RaiseNodeNotFound(const std::string& guid, Operation op) {
    ErrorRecord error;
    error.number = server_err::NodeNotFound;
    error.description = "The node " + guid + " does not exist on the server.";
    error.sourceText2 = std::string(NameOf(op));
    error.sourceNumber = static_cast<int32_t>(m_calls.Count(op));
    error.extraInfo = guid;
    error.recommendedAction = "Refresh the view: the node may have been deleted.";
    Raise(std::move(error));
}

std::vector<NamedValue> ServerStore::ReadProperties(const std::string& guid) {
    auto select = m_db.Cached("SELECT name, value FROM properties WHERE guid = ?1 ORDER BY position");
    select->Bind(1, guid);
    std::vector<NamedValue> values;
    while (select->Step()) values.push_back({select->Text(0), select->Text(1)});
    return values;
}

std::vector<NamedValue> ServerStore::ReadContents(const std::string& guid) {
    auto select = m_db.Cached("SELECT name, mime FROM contents WHERE guid = ?1 ORDER BY position");
    select->Bind(1, guid);
    std::vector<NamedValue> values;
    while (select->Step()) values.push_back({select->Text(0), select->Text(1)});
    return values;
}

ChildList ServerStore::ReadChildren(const std::string& parent) {
    if (KeptRows::Row* kept = KeptRow(parent); kept && kept->childless) {
        if (std::exchange(kept->childrenRead, true)) Enter(Operation::ChildrenRead);
        return {};
    }
    Enter(Operation::ChildrenRead);
    auto select = m_db.Cached("SELECT guid, type FROM nodes WHERE parent = ?1 ORDER BY position");
    select->Bind(1, parent);
    ChildList children;
    while (select->Step()) children.Add(select->TextView(0), static_cast<int32_t>(select->Int(1)));
    return children;
}

// Root properties change only with the site, which an import brings into an empty database.
const absl::flat_hash_set<std::string>& ServerStore::Recyclers() {
    if (!m_recyclers) {
        absl::flat_hash_set<std::string> recyclers;
        for (const auto& entry : kNodeTypeNames)
            if (!entry.recyclerProperty.empty())
                if (auto guid = RootProperty(std::string(entry.recyclerProperty)); !guid.empty())
                    recyclers.insert(std::move(guid));
        m_recyclers = std::move(recyclers);
    }
    return *m_recyclers;
}

const std::string& ServerStore::RootGuid() {
    if (!m_rootGuid.empty()) return m_rootGuid;
    auto select = m_db.Cached("SELECT guid FROM nodes WHERE parent IS NULL");
    if (!select->Step()) {
        ErrorRecord error;
        error.number = server_err::NoSite;
        error.description = "The server holds no site yet.";
        error.recommendedAction = "Import a site description first.";
        Raise(std::move(error));
    }
    m_rootGuid = select->Text(0);
    return m_rootGuid;
}

std::string ServerStore::RootProperty(const std::string& name) {
    auto select = m_db.Cached("SELECT value FROM properties WHERE guid = ?1 AND name = ?2");
    select->Bind(1, RootGuid()).Bind(2, name);
    return select->Step() ? select->Text(0) : std::string();
}

void ServerStore::Invalidate(const std::string& guid) {
    ForgetReadAhead();
    if (m_nodeCache)
        if (NodeState* cached = m_nodeCache(guid)) cached->MarkStale();
    const auto found = m_live.find(guid);
    if (found == m_live.end()) return;
    std::erase_if(found->second, [](const std::weak_ptr<NodeState>& tracked) {
        const auto state = tracked.lock();
        if (state) state->MarkStale();
        return !state;
    });
    if (found->second.empty()) m_live.erase(found);
}

void ServerStore::ForgetReleased() {
    absl::erase_if(m_live, [](auto& entry) {
        std::erase_if(entry.second, [](const std::weak_ptr<NodeState>& tracked) { return tracked.expired(); });
        return entry.second.empty();
    });
}

}  // namespace outside
