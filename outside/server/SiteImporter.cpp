#include "server/SiteImporter.h"

#include "server/NodeTypeNames.h"
#include "server/ServerStore.h"
#include "sqlite/Transaction.h"

#include "json/JsonNumber.h"

#include "com/Date.h"
#include "com/Guid.h"

#include <array>
#include <cstdio>

namespace outside {

namespace {
// There is no 9 here, so a node that gives "wellKnown": 9 is refused.
constexpr std::array kWellKnownKinds{1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
constexpr double kDefaultModified = 401769.0;

bool IsWellKnownKind(int32_t kind) {
    for (int32_t k : kWellKnownKinds)
        if (k == kind) return true;
    return false;
}

// What each plain member of a node is, for the faults that name a value of the wrong kind.
struct MemberKind {
    std::string_view name;
    const char* kind;
};
constexpr std::array kPlainMembers{
    MemberKind{"guid", "a string"},         MemberKind{"name", "a string"},
    MemberKind{"type", "a string"},         MemberKind{"scope", "a string"},
    MemberKind{"mimeType", "a string"},     MemberKind{"shortcutTo", "a string"},
    MemberKind{"lastModified", "a string"}, MemberKind{"flags", "a whole number"},
    MemberKind{"rights", "a whole number"}, MemberKind{"state", "a whole number"},
    MemberKind{"wellKnown", "a whole number"}, MemberKind{"approved", "true or false"},
    MemberKind{"accountPath", "a string"},  MemberKind{"isGroup", "true or false"},
};

// Null means an unknown member, which Open skips with all it holds. For a known one, as in "name":
// [], Open reports the kind expected instead.
const char* PlainKindOf(std::string_view member) {
    for (const MemberKind& known : kPlainMembers)
        if (known.name == member) return known.kind;
    return nullptr;
}
}  // namespace

// Records are reused from node to node, so a field left out here would carry over into the next
// one. The values set are the defaults for members the file omits; hasName tells an empty name
// from a missing one.
void SiteImporter::Pending::Clear() {
    for (std::string* text : {&guid, &name, &scope, &mimeType, &shortcutTo, &accountPath, &childParent, &parent})
        text->clear();
    type.reset();
    wellKnown.reset();
    isGroup.reset();
    hasName = false;
    hasAccountPath = false;
    flags = 4;
    rights = -1;
    state = 0;
    approved = false;
    modified = kDefaultModified;
    position = 0;
    properties.clear();
    contents.clear();
    adoptees.clear();
}

// The column lists fix the order in which WriteServer, WriteNode and WriteNamedValues must append
// values, and each count must match its list.
SiteImporter::SiteImporter(ServerStore& store, json::Reporter reporter, Progress progress)
    : json::Stream(std::move(reporter)), m_store(store), m_progress(std::move(progress)),
      m_nodes(store.Db(),
              "nodes(rowid, guid, parent, position, name, type, flags, rights, scope, mime, state, approval, modified, target)",
              14),
      m_properties(store.Db(), "properties(guid, position, name, value)", 4),
      m_contents(store.Db(), "contents(guid, position, name, mime)", 4),
      m_insertWellKnown(store.Db().Prepare("INSERT INTO well_known(kind, guid) VALUES(?1, ?2)")),
      m_insertUser(store.Db().Prepare("INSERT INTO users(guid, path, is_group) VALUES(?1, ?2, ?3)")),
      m_adopt(store.Db().Prepare("UPDATE nodes SET parent = ?1 WHERE rowid = ?2")) {}

SiteImporter::~SiteImporter() = default;

void SiteImporter::ImportFile(const std::filesystem::path& file) {
    Import([&] { ReadFile(file, MaxFileBytes); });
}

void SiteImporter::ImportText(std::string_view text) {
    Import([&] { ReadText(text); });
}

template <typename Reading>
void SiteImporter::Import(Reading read) {
    // The root is the one row without a parent, so such a row means a site is present. This is
    // checked before anything is changed.
    if (m_store.Db().Cached("SELECT 1 FROM nodes WHERE parent IS NULL")->Step())
        Errors().Fail("/server", "the server already holds a site");
    // A fault in the reading or in the shortcut check leaves before Commit, so the rows and the
    // dropped indexes roll back together.
    sql::Transaction transaction(m_store.Db());
    {  // the rows are numbered here, so that children written before their parent's GUID are found by number
        // An empty table gives 0 + 1 = 1. The block ends the use of this statement before the
        // indexes are dropped, which SQLite refuses while another statement is in the middle of
        // reading.
        auto next = m_store.Db().Cached("SELECT IFNULL(MAX(rowid), 0) + 1 FROM nodes");
        next->Step();
        m_nextRowId = next->Int(0);
    }
    m_store.DropSecondaryIndexes();
    read();
    // Rows still waiting in a batch must reach the tables before the indexes are built from them
    // and CheckShortcuts reads them.
    for (sql::BatchInsert* rows : {&m_nodes, &m_properties, &m_contents}) rows->Flush();
    m_store.CreateSecondaryIndexes();
    CheckShortcuts();
    transaction.Commit();
    m_store.ForgetRoot();
    if (m_progress && m_percent < 100) m_progress(100);
}

int SiteImporter::Open(bool array) {
    const auto expect = [&](bool wantArray, int tag) {
        if (array != wantArray) Expected(wantArray ? "an array" : "an object", array ? "array" : "object");
        return tag;
    };
    // Tag() is the container around the one being opened, and Key() the member that holds it.
    switch (Tag()) {
        case Top: return expect(false, Root);
        case Root:
            if (Key() == "server") return expect(false, Server);
            if (Key() == "nodes") return expect(true, OpenList(m_server));
            if (Key() == "users") return expect(true, Users);
            return Skip;
        case Server:
        case Node:
            if (Key() == "properties") return expect(false, Properties);
            if (Tag() == Node && Key() == "contents") return expect(true, Contents);
            if (Tag() == Node && Key() == "children") return expect(true, OpenList(Current()));
            break;
        case NodeList:
            expect(false, Node);
            if (m_levels == MaxNodeLevels) Fail("the nodes nest deeper than " + std::to_string(MaxNodeLevels) + " levels");
            if (m_pending.size() == m_levels) m_pending.emplace_back();
            // One record per depth serves all siblings at that depth in turn. Until m_levels goes
            // up, Current() is still the owner of the list, which is where the parent must come
            // from.
            m_pending[m_levels].Clear();
            m_pending[m_levels].parent = Current().childParent;
            m_pending[m_levels].position = static_cast<int64_t>(Index());
            ++m_levels;
            return Node;
        // A property holds a string, so nothing can open here. Expected does not return, which
        // keeps this case from running on into Contents.
        case Properties: Expected("a string", array ? "array" : "object");
        case Contents:
            m_contentName.reset();
            m_contentMime.reset();
            return expect(false, Content);
        case Users:
            m_user.Clear();
            return expect(false, User);
        default: break;
    }
    if (const char* kind = PlainKindOf(Key())) Expected(kind, array ? "array" : "object");
    return Skip;
}

int SiteImporter::OpenList(Pending& owner) {
    if (owner.childParent.empty())
        owner.childParent = owner.guid.empty() ? "#" + std::to_string(++m_standIns) : owner.guid;
    return NodeList;
}

void SiteImporter::Value(json::Scalar& value) {
    switch (Tag()) {
        case Root:
            if (Key() == "server") Expected("an object", value.KindName());
            if (Key() == "nodes" || Key() == "users") Expected("an array", value.KindName());
            break;
        case NodeList:
        case Contents:
        case Users: Expected("an object", value.KindName());
        case Server:
            // Other plain members of the server are ignored, since WriteServer gives the root
            // fixed values for them.
            if (Key() == "guid" || Key() == "name" || Key() == "scope") ReadNodeMember(m_server, value);
            break;
        case Node: ReadNodeMember(Current(), value); break;
        case User:
            if (Key() == "guid" || Key() == "accountPath" || Key() == "isGroup") ReadNodeMember(m_user, value);
            break;
        case Properties: Current().properties.emplace_back(Key(), Text(value)); break;
        case Content:
            if (Key() == "name") m_contentName = Text(value);
            else if (Key() == "mimeType") m_contentMime = Text(value);
            break;
        default: break;
    }
}

const std::string& SiteImporter::Text(const json::Scalar& value) const {
    if (value.kind != json::Scalar::Kind::String) Expected("a string", value.KindName());
    return *value.text;
}

int32_t SiteImporter::Int(const json::Scalar& value) const {
    const auto fail = [this](const std::string& what) { Fail(what); };
    if (value.kind == json::Scalar::Kind::Integer) return json::CheckedInt32(value.integer, fail);
    if (value.kind == json::Scalar::Kind::Unsigned) return json::CheckedInt32(value.unsignedInteger, fail);
    Expected("a whole number", value.KindName());
}

bool SiteImporter::Bool(const json::Scalar& value) const {
    if (value.kind != json::Scalar::Kind::Boolean) Expected("true or false", value.KindName());
    return value.boolean;
}

void SiteImporter::ReadNodeMember(Pending& record, json::Scalar& value) {
    const std::string& key = Key();
    if (key == "guid") ClaimGuid(record, value);
    else if (key == "name") record.name = Text(value), record.hasName = true;
    else if (key == "type") {
        const std::string& name = Text(value);
        const auto type = NodeTypeByName(name);
        if (!type) Fail("unknown node type \"" + name + "\"");
        record.type = type->type;
    } else if (key == "flags") record.flags = Int(value);
    else if (key == "rights") record.rights = Int(value);
    else if (key == "state") record.state = Int(value);
    else if (key == "approved") record.approved = Bool(value);
    else if (key == "scope") record.scope = Text(value);
    else if (key == "mimeType") record.mimeType = Text(value);
    else if (key == "lastModified") record.modified = ParseUtc(Text(value));
    else if (key == "shortcutTo") record.shortcutTo = Text(value);
    else if (key == "wellKnown") {
        const int32_t kind = Int(value);
        if (!IsWellKnownKind(kind)) Fail("no well-known container kind " + std::to_string(kind));
        // kind is the primary key of well_known, so a repeat is caught here, where the fault can
        // name its place, and not at the insert.
        if (!m_wellKnown.insert(kind).second) Fail("the well-known kind " + std::to_string(kind) + " is given twice");
        record.wellKnown = kind;
    } else if (key == "accountPath") record.accountPath = Text(value), record.hasAccountPath = true;
    else if (key == "isGroup") record.isGroup = Bool(value);
}

namespace {
// "YYYY-MM-DDTHH:MM:SSZ" digit by digit: nearly every node has one, and sscanf is slow.
bool ParseUtcDigits(const std::string& text, com::DateParts& p) {
    static constexpr std::string_view kForm = "0000-00-00T00:00:00Z";
    if (text.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < kForm.size(); ++i)
        if (kForm[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != kForm[i]) return false;
    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // The parts are set only once the whole text has matched, so a failed match leaves them
    // untouched for the slower parse. In "2004-03-01T08:05:09Z", number(5, 2) reads "03" as 3.
    p.year = number(0, 4), p.month = number(5, 2), p.day = number(8, 2);
    p.hour = number(11, 2), p.minute = number(14, 2), p.second = number(17, 2);
    return true;
}
}  // namespace

double SiteImporter::ParseUtc(const std::string& text) const {
    com::DateParts p;
    char zone = 0;
    // The fallback takes shorter fields, such as "2004-3-1T8:5:9Z": all seven conversions must
    // succeed and the last must be Z.
    if (!ParseUtcDigits(text, p) &&
        (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &p.year, &p.month, &p.day, &p.hour, &p.minute,
                     &p.second, &zone) != 7 || zone != 'Z'))
        Fail("expected a UTC time \"YYYY-MM-DDTHH:MM:SSZ\", found \"" + text + "\"");
    try {
        // Matching the form does not check ranges: a month of 13 gets this far. An error from Date
        // becomes an import fault at this place.
        return com::Date::FromParts(p).Serial();
    } catch (const com::Error&) {
        Fail("\"" + text + "\" is not a valid date");
    }
}

void SiteImporter::ClaimGuid(Pending& record, json::Scalar& value) {
    const std::string& guid = Text(value);
    com::Guid parsed;
    if (!com::Guid::TryParse(guid, parsed)) Fail("\"" + guid + "\" is not a GUID");
    if (!record.guid.empty()) Fail("the member \"guid\" is given twice");
    // The server, nodes and users share one set, so a GUID can serve only one of them. It is
    // claimed when read, before its row is written.
    if (!m_guids.insert(guid).second) Fail("the GUID " + guid + " is used twice");
    record.guid = guid;  // into the room the record kept from the node before
}

void SiteImporter::Close() {
    switch (Tag()) {
        case Root:
            if (!m_serverSeen) FailContainer("the member \"server\" is missing");
            break;
        case Server:
            Require(m_server, false);
            WriteServer();
            m_serverSeen = true;
            break;
        case Node:
            Require(Current(), true);
            WriteNode(Current());
            // WriteNode finds the parent's record through Owner(), which counts from m_levels, so
            // the level may drop only afterwards.
            --m_levels;
            ReportProgress();
            break;
        case Content:
            if (!m_contentName) FailContainer("the member \"name\" is missing");
            if (!m_contentMime) FailContainer("the member \"mimeType\" is missing");
            Current().contents.emplace_back(std::move(*m_contentName), std::move(*m_contentMime));
            break;
        case User:
            if (m_user.guid.empty()) FailContainer("the member \"guid\" is missing");
            if (!m_user.hasAccountPath) FailContainer("the member \"accountPath\" is missing");
            if (!m_user.isGroup) FailContainer("the member \"isGroup\" is missing");
            m_insertUser.Bind(1, m_user.guid).Bind(2, m_user.accountPath).Bind(3, int64_t{*m_user.isGroup ? 1 : 0});
            Run(m_insertUser);
            break;
        default: break;
    }
}

// The server needs no type, because WriteServer sets it.
void SiteImporter::Require(const Pending& record, bool node) const {
    if (record.guid.empty()) FailContainer("the member \"guid\" is missing");
    if (node && !record.type) FailContainer("the member \"type\" is missing");
    if (!record.hasName) FailContainer("the member \"name\" is missing");
}

void SiteImporter::Run(sql::Statement& statement) {
    statement.Step();
    // SQLite takes no new bindings on a statement that has been stepped until it is reset.
    statement.Reset();
}

void SiteImporter::WriteServer() {
    // The Null parent is what makes this row the root, for RootGuid() as well as for the check at
    // the start of Import.
    m_nodes.Int(m_nextRowId++).Text(m_server.guid).Null().Int(0).Text(m_server.name).Int(ox::ntServerRoot).Int(4).Int(-1);
    m_nodes.Text(m_server.scope).Text("").Int(0).Int(0).Real(kDefaultModified).Null().EndRow();
    WriteNamedValues(m_server);
    AdoptChildren(m_server);
}

void SiteImporter::WriteNode(const Pending& node) {
    // Stand-ins are "#n"; a parent's GUID never starts so.
    if (node.parent.starts_with('#')) Owner().adoptees.push_back(m_nextRowId);
    // The row number noted for adoption above is the one used here, so the increment must come
    // after it.
    m_nodes.Int(m_nextRowId++).Text(node.guid).Text(node.parent).Int(node.position).Text(node.name).Int(*node.type);
    m_nodes.Int(node.flags).Int(node.rights).Text(node.scope).Text(node.mimeType).Int(node.state);
    m_nodes.Int(node.approved ? 1 : 0).Real(node.modified);
    // NULL marks a node that is no shortcut. An empty text would pass "target IS NOT NULL" and
    // fail in CheckShortcuts.
    if (node.shortcutTo.empty()) m_nodes.Null();
    else m_nodes.Text(node.shortcutTo);
    m_nodes.EndRow();
    if (node.wellKnown) {
        m_insertWellKnown.Bind(1, int64_t{*node.wellKnown}).Bind(2, node.guid);
        Run(m_insertWellKnown);
    }
    WriteNamedValues(node);
    AdoptChildren(node);
}

void SiteImporter::WriteNamedValues(const Pending& node) {
    // Each list counts from 0 in file order: two properties get 0 and 1, and the first content
    // gets 0 again.
    int64_t position = 0;
    for (const auto& [name, value] : node.properties)
        m_properties.Text(node.guid).Int(position++).Text(name).Text(value).EndRow();
    position = 0;
    for (const auto& [name, mime] : node.contents) m_contents.Text(node.guid).Int(position++).Text(name).Text(mime).EndRow();
}

// Children read before their parent's GUID name a stand-in; they get the GUID now.
void SiteImporter::AdoptChildren(const Pending& owner) {
    if (owner.adoptees.empty()) return;
    // Children may still be waiting in the batch, and an UPDATE of a row not yet in the table
    // would change nothing without an error.
    m_nodes.Flush();
    for (const int64_t row : owner.adoptees) {
        // If rows 5 and 6 were written with parent "#1" and their owner closes next, both get its
        // GUID here. Going by rowid needs no index on parent, which is dropped during the load.
        m_adopt.Bind(1, owner.guid).Bind(2, row);
        Run(m_adopt);
    }
}

void SiteImporter::CheckShortcuts() {
    // Rowid order is the order in which nodes closed, so the first bad shortcut written is the one
    // reported.
    sql::Statement shortcuts = m_store.Db().Prepare("SELECT guid, target FROM nodes WHERE target IS NOT NULL ORDER BY rowid");
    while (shortcuts.Step()) {
        const std::string target = shortcuts.Text(1);
        if (!m_guids.contains(target))
            Errors().Fail(NodePlace(shortcuts.Text(0)) + "/shortcutTo",
                          "the shortcut names " + target + ", which is not in the site");
    }
}

// The place of an imported node in the file, from its parents and positions in the database.
std::string SiteImporter::NodePlace(const std::string& guid) {
    sql::Statement select = m_store.Db().Prepare("SELECT parent, position FROM nodes WHERE guid = ?1");
    std::string place, current = guid;
    // The path grows from the node upwards, each step put in front. For the child at position 2 of
    // the first top node, the first pass gives "/children/2" and the second returns
    // "/nodes/0/children/2". The bound covers the deepest nesting Open lets through.
    for (std::size_t level = 0; level <= MaxNodeLevels; ++level) {
        select.Bind(1, current);
        if (!select.Step()) break;
        const std::string parent = select.Text(0);
        const std::string step = std::to_string(select.Int(1));
        select.Reset();
        if (parent == m_server.guid) return "/nodes/" + step + place;
        place = "/children/" + step + place;
        current = parent;
    }
    return place;
}

void SiteImporter::ReportProgress() {
    if (!m_progress || Total() == 0) return;
    // Division rounds down, so 1999 of 4000 bytes is 49. The callback runs only when the whole
    // percent has risen, not for every node.
    const int percent = static_cast<int>(Offset() * 100 / Total());
    if (percent <= m_percent) return;
    m_percent = percent;
    m_progress(percent);
}

// m_levels counts the nodes now open. With three open, Current() is m_pending[2] and Owner() is
// m_pending[1]; for a top node the owner is the server.
SiteImporter::Pending& SiteImporter::Current() { return m_levels == 0 ? m_server : m_pending[m_levels - 1]; }
SiteImporter::Pending& SiteImporter::Owner() { return m_levels <= 1 ? m_server : m_pending[m_levels - 2]; }

}  // namespace outside
