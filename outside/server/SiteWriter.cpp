/*
 * Creates, renames, moves, deletes and approves nodes through SQL on the store's database. A
 * public method first enters the store for writing, then reads and tests the records it needs, and
 * only then opens its transaction, so a refused request has changed no row. Creating, moving and
 * recycling all end in PlaceUnder, which sets the parent and the place among the siblings. After
 * the commit the store is told which nodes to invalidate, parents included where a list of
 * children changed.
 */
#include "server/SiteWriter.h"

#include "server/NodeTypeNames.h"
#include "server/ServerStore.h"
#include "sqlite/Transaction.h"

#include "interfaces/NodeTypeMask.h"

#include "com/Date.h"

#include <array>
#include <chrono>
#include <random>
#include <vector>

namespace outside {

namespace {
// The workflow state that approval gives each kind of node.
struct ApprovedState {
    int32_t type;
    int32_t state;
};
// Approve refuses a type without an entry here, and its message names these three kinds, so a new
// entry needs that text changed too.
constexpr std::array kApprovedStates{ApprovedState{ox::ntPosting, 3}, ApprovedState{ox::ntPage, 4},
                                     ApprovedState{ox::ntTemplate, 2}};

// Builds a version 4 GUID in braces from 128 random bits: the third group starts with a fixed 4,
// and the fourth keeps 14 random bits under 0x8000, so it runs from 8000 to BFFF. The text takes
// 38 characters and a terminator, which fits the 40 bytes.
std::string RandomGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const uint64_t high = random(), low = random();
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-4%03X-%04X-%012llX}", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFF),
                  static_cast<unsigned>(0x8000 | (low >> 48 & 0x3FFF)),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// The current time in whole seconds, as the date serial that the modified column holds.
double Now() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return com::Date::FromUnixSeconds(seconds.count()).Serial();
}
}  // namespace

// Must not return: callers carry on as if their test had passed, and Approve dereferences its
// pointer right after.
void SiteWriter::Refuse(const std::string& what, const std::string& guid) {
    ErrorRecord error;
    error.number = server_err::BadRequest;
    error.description = what;
    error.sourceText2 = "Write";
    error.extraInfo = guid;
    error.recommendedAction = "Choose another node.";
    m_store.Raise(std::move(error));
}

NodeRecord SiteWriter::Require(const std::string& guid) { return m_store.RequireNode(guid, Operation::Write); }

void SiteWriter::RequireContainer(const NodeRecord& parent, const NodeRecord& child) {
    const bool leaf = parent.type == ox::ntPage || parent.type == ox::ntPosting || parent.type == ox::ntResource ||
                      parent.type == ox::ntTemplate || parent.type == ox::ntControl || parent.type == ox::ntGroupRights;
    if (leaf) Refuse("The node " + Described(parent) + " cannot hold other nodes.", parent.guid);
    // IsInside starts with the parent's own parent, so the parent itself is compared separately.
    // With A over B over C, moving A under C is refused: the walk from C meets B, then A. Without
    // this the branch would become a loop cut off from the root.
    if (child.guid == parent.guid || IsInside(parent.guid, child.guid))
        Refuse("The node " + Described(child) + " cannot move inside itself.", child.guid);
}

// Climbs from the node by its parent links until one names the ancestor; a node does not count as
// inside itself. A missing record or the root ends the climb with false. An empty ancestor would
// match at the root, whose parent is empty, so callers must rule that out first.
bool SiteWriter::IsInside(const std::string& guid, const std::string& ancestor) {
    std::string current = guid;
    while (!current.empty()) {
        const auto record = m_store.ReadNode(current);
        if (!record) return false;
        if (record->parent == ancestor) return true;
        current = record->parent;
    }
    return false;
}

bool SiteWriter::IsWellKnown(const std::string& guid) {
    auto select = m_store.Db().Cached("SELECT 1 FROM well_known WHERE guid = ?1");
    select->Bind(1, guid);
    return select->Step();
}

// Puts the node last among the parent's children and stamps it as modified. Siblings at 0, 1 and 2
// give 3; a parent without children gives -1 + 1 = 0. A row already under that parent counts in
// the maximum too. It opens no transaction itself, so the caller must hold one.
void SiteWriter::PlaceUnder(const std::string& guid, const std::string& parentGuid) {
    auto place = m_store.Db().Cached(
        "UPDATE nodes SET parent = ?2, position = (SELECT IFNULL(MAX(position), -1) + 1 FROM nodes WHERE parent = ?2),"
        " modified = ?3 WHERE guid = ?1");
    place->Bind(1, guid).Bind(2, parentGuid).Bind(3, Now());
    place->Step();
}

std::string SiteWriter::CreateNode(const std::string& parentGuid, const std::string& name, int32_t type) {
    m_store.Enter(Operation::Write);
    if (!NodeTypeByValue(type)) Refuse("No node can have the type " + std::to_string(type) + ".", parentGuid);
    const NodeRecord parent = Require(parentGuid);
    NodeRecord child;
    child.guid = RandomGuid();
    // The new GUID is in no row yet, so in effect this only tests whether the parent's type can
    // hold children.
    RequireContainer(parent, child);
    sql::Transaction transaction(m_store.Db());
    auto insert = m_store.Db().Cached(
        "INSERT INTO nodes(guid, parent, position, name, type, flags, rights, scope, mime, state, approval, modified)"
        " VALUES(?1, ?2, 0, ?3, ?4, 4, -1, '', '', 1, 0, ?5)");
    insert->Bind(1, child.guid).Bind(2, parentGuid).Bind(3, name).Bind(4, int64_t{type}).Bind(5, Now());
    insert->Step();
    // The row was inserted with position 0 as a placeholder; this gives it its real place at the
    // end.
    PlaceUnder(child.guid, parentGuid);
    transaction.Commit();
    m_store.Invalidate(parentGuid);
    return child.guid;
}

void SiteWriter::Rename(const std::string& guid, const std::string& name) {
    m_store.Enter(Operation::Write);
    Require(guid);
    if (name.empty()) Refuse("A node needs a name.", guid);
    sql::Transaction transaction(m_store.Db());
    auto update = m_store.Db().Cached("UPDATE nodes SET name = ?2, modified = ?3 WHERE guid = ?1");
    update->Bind(1, guid).Bind(2, name).Bind(3, Now());
    update->Step();
    transaction.Commit();
    m_store.Invalidate(guid);
}

void SiteWriter::Move(const std::string& guid, const std::string& newParentGuid) {
    m_store.Enter(Operation::Write);
    const NodeRecord node = Require(guid);
    // A node without a parent is the root, which has to stay on top, and well-known nodes keep
    // their place.
    if (node.parent.empty() || IsWellKnown(guid)) Refuse("The node " + Described(node) + " cannot move.", guid);
    RequireContainer(Require(newParentGuid), node);
    sql::Transaction transaction(m_store.Db());
    PlaceUnder(guid, newParentGuid);
    transaction.Commit();
    // The record was read before the move, so node.parent is still the old parent; both parents'
    // lists of children have changed.
    for (const std::string& touched : {guid, node.parent, newParentGuid}) m_store.Invalidate(touched);
}

void SiteWriter::Delete(const std::string& guid) {
    m_store.Enter(Operation::Write);
    const NodeRecord node = Require(guid);
    const auto type = NodeTypeByValue(node.type);
    // The recycler is looked up by the node's type in a property of the root. It stays empty when
    // the type names no such property.
    const std::string recycler = type && !type->recyclerProperty.empty()
                                     ? m_store.RootProperty(std::string(type->recyclerProperty))
                                     : std::string();
    // The recycler itself has to be refused here: it is not inside itself, so it would otherwise
    // be placed under its own GUID.
    if (node.parent.empty() || guid == recycler || IsWellKnown(guid))
        Refuse("The node " + Described(node) + " cannot be deleted.", guid);
    sql::Transaction transaction(m_store.Db());
    // The first delete moves a node to the recycler, and a second one, from inside it, removes the
    // node for good. The test for an empty recycler must come first, because IsInside would match
    // an empty ancestor.
    if (recycler.empty() || IsInside(guid, recycler)) RemoveForGood(guid);
    else PlaceUnder(guid, recycler);
    transaction.Commit();
    for (const std::string& touched : {guid, node.parent, recycler}) m_store.Invalidate(touched);
}

// The node and everything below it, gathered as it goes rather than by recursion: a branch may be
// as deep as the site.
void SiteWriter::RemoveForGood(const std::string& guid) {
    std::vector<std::string> pending{guid};
    while (!pending.empty()) {
        const std::string current = std::move(pending.back());
        pending.pop_back();
        // The children are read before the node's rows go and wait in the list for their own turn.
        const ChildList children = m_store.ReadChildren(current);
        for (std::size_t i = 0; i < children.Size(); ++i) pending.emplace_back(children.Guid(i));
        for (const char* text : {"DELETE FROM nodes WHERE guid = ?1", "DELETE FROM properties WHERE guid = ?1",
                                 "DELETE FROM contents WHERE guid = ?1", "DELETE FROM well_known WHERE guid = ?1"}) {
            auto remove = m_store.Db().Cached(text);
            remove->Bind(1, current);
            remove->Step();
        }
        // Delete invalidates only the top node and its parents, so the nodes below are covered
        // here.
        m_store.Invalidate(current);
    }
}

void SiteWriter::Approve(const std::string& guid) {
    m_store.Enter(Operation::Write);
    const NodeRecord node = Require(guid);
    const ApprovedState* approved = nullptr;
    for (const auto& entry : kApprovedStates)
        if (entry.type == node.type) approved = &entry;
    if (!approved) Refuse("The node " + Described(node) + " cannot be approved: only postings, pages and templates can.", guid);
    sql::Transaction transaction(m_store.Db());
    auto update =
        m_store.Db().Cached("UPDATE nodes SET state = ?2, approval = 1, modified = ?3 WHERE guid = ?1");
    update->Bind(1, guid).Bind(2, int64_t{approved->state}).Bind(3, Now());
    update->Step();
    transaction.Commit();
    m_store.Invalidate(guid);
}

}  // namespace outside
