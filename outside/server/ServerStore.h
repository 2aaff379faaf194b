#pragma once
// What a session, its server and every node object of that server share: the database, the
// session options, the error records, the call counter and the fault plan. Every operation
// enters through Enter(), so counting and planned failures work the same everywhere.

#include "server/CallCounter.h"
#include "server/ChildList.h"
#include "server/FaultPlan.h"
#include "server/KeptRows.h"
#include "server/NodeRecord.h"
#include "server/OptionHistory.h"
#include "server/ServerErrors.h"
#include "sqlite/Database.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#include <absl/functional/function_ref.h>
#include <utility>
#include <vector>

namespace outside {

class NodeState;

class ServerStore {
public:
    explicit ServerStore(sql::Database db);  // creates the schema when it is missing

    sql::Database& Db() { return m_db; }
    // For a bulk load in a write transaction: building the indexes that only reads use once from
    // all the rows costs much less than keeping them up to date row by row. A load that fails
    // rolls back with its transaction, so the indexes come back with the rest.
    void DropSecondaryIndexes();
    void CreateSecondaryIndexes();
    CallCounter& Calls() { return m_calls; }
    FaultPlan& Faults() { return m_faults; }

    // Counts the call and raises the failure planned for it, if any. Inline up to the plan: every
    // call a fill makes passes here.
    void Enter(Operation op) {
        m_calls.Add(op);
        m_calls.AddCall();
        if (!m_faults.Empty()) RaiseIfPlanned(op);
    }
    // The same for a member of a server object a component calls ("Node.Name"): the one check at
    // the entry of every such member.
    void EnterMember(std::string_view member) {
        m_calls.AddCall();
        if (!m_faults.Empty()) RaiseIfPlanned(member);
    }
    [[noreturn]] void Raise(ErrorRecord record);
    std::optional<ErrorRecord> FindError(const std::string& description) const;

    void SetOption(const std::string& name, const std::string& value);
    void ClearOptions() {
        m_options.clear();
        m_lastOption = nullptr;
        m_compact = false;
    }
    std::string Option(const std::string& name) const;  // empty when not set
    bool Compact() const { return m_compact; }
    // The options set, oldest first (the newest 2048).
    const OptionHistory::Entries& OptionLog() const { return m_optionLog.OldestFirst(); }

    // Hands the node's row to use (its texts valid only during the call); false when the node
    // does not exist. Counted as a read, unless it is the first fetch of a row read ahead.
    bool ReadNodeRow(const std::string& guid, absl::FunctionRef<void(const NodeRow&)> use);
    std::optional<NodeRecord> ReadNode(const std::string& guid);
    NodeRecord RequireNode(const std::string& guid, Operation op);  // NodeNotFound when absent
    [[noreturn]] void RaiseNodeNotFound(const std::string& guid, Operation op);
    std::vector<NamedValue> ReadProperties(const std::string& guid);
    std::vector<NamedValue> ReadContents(const std::string& guid);
    ChildList ReadChildren(const std::string& parent);
    // Reads the whole rows of the parent's children in one query, so that the fetches which
    // usually follow an enumeration, and their refreshes, come from memory. The rows are kept
    // while they are what the database holds: an in-memory database changes only through this
    // store's writes; a file is read in one read snapshot, which ends when the enumeration has
    // read its last item (the fetches of the items before it come in between), at any write,
    // import, dropped cache or EndReads(), and at the first read a second after it began.
    void ReadChildrenAhead(const std::string& parent, std::size_t expected);  // expected: how many there are
    void EnumerationDone() {
        if (!m_inMemory) ForgetReadAhead();
    }
    void EndReads() { ForgetReadAhead(); }
    // Rows read ahead that no fetch took yet: the fetches that are likely to follow.
    std::size_t AwaitedFetches() const { return m_kept.Unfetched(); }
    // Which state of the database the reads see now: a row read in a generation still current
    // is what the database holds, so reading it again would give the same. 0: none (a file
    // read outside a snapshot).
    uint64_t Generation() const { return m_inMemory || m_db.Reading() ? m_generation : 0; }
    bool StillCurrent(uint64_t generation) const {
        return generation != 0 && generation == m_generation && KeptRowsCurrent();
    }
    const std::string& RootGuid();                     // NoSite when nothing was imported
    std::string RootProperty(const std::string& name);  // empty when absent
    const absl::flat_hash_set<std::string>& Recyclers();  // the GUIDs of the site's recyclers

    // Live node states, so that a write can make their next read come from the database. The
    // server's node cache is asked for its state of the GUID (SetNodeCache); states outside it
    // (the root's, those a host still holds from before a dropped cache) are tracked here, every
    // one of a GUID.
    using NodeCache = std::function<NodeState*(const std::string& guid)>;
    void SetNodeCache(NodeCache cache) { m_nodeCache = std::move(cache); }
    void Track(const std::string& guid, const std::shared_ptr<NodeState>& state) { m_live[guid].push_back(state); }
    void Invalidate(const std::string& guid);  // also forgets every row read ahead
    void ForgetReleased();  // drops the entries of node states no object holds any more
    // The site changed or the cache was dropped: the root and every row read ahead are forgotten.
    void ForgetRoot() {
        m_rootGuid.clear();
        m_recyclers.reset();
        ForgetReadAhead();
    }

private:
    sql::Database m_db;
    CallCounter m_calls;
    FaultPlan m_faults;
    void RaiseIfPlanned(Operation op);
    void RaiseIfPlanned(std::string_view member);
    [[noreturn]] void RaisePlanned(PlannedFault fault, std::string_view name, int64_t call);

    std::deque<ErrorRecord> m_errors;  // newest last, bounded
    absl::flat_hash_map<std::string, std::string> m_options;
    std::pair<const std::string, std::string>* m_lastOption = nullptr;  // in m_options; only inserts move it
    bool m_lastIsCompact = false;  // m_lastOption is "CompactRepresentation"
    OptionHistory m_optionLog;
    bool m_compact = false;
    std::string m_rootGuid;
    std::optional<absl::flat_hash_set<std::string>> m_recyclers;
    NodeCache m_nodeCache;
    absl::flat_hash_map<std::string, std::vector<std::weak_ptr<NodeState>>> m_live;
    void ForgetReadAhead() {
        m_kept.Clear();
        ++m_generation;
        m_db.EndRead();
    }
    KeptRows::Row* KeptRow(std::string_view guid);  // nothing when the rows are not current
    bool KeptRowsCurrent() const;
    bool KeptRowsFull() const;
    void MarkChildless(const std::vector<std::size_t>& rows);  // rows in m_kept, just read ahead
    void BeginSnapshot();

    const bool m_inMemory;
    KeptRows m_kept;
    uint64_t m_generation = 1;
    std::chrono::steady_clock::time_point m_snapshotSince;
};

}  // namespace outside
