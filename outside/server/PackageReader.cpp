/*
 * Turns the JSON text of a package into package objects while the text streams past. The base
 * stream calls Open, Value and Close, and the tag that Open returns for a container is what Tag()
 * gives while that container is read. Open entries wait on the stack m_pending, and each becomes
 * an object when its brace closes, so children are made before their parent. Closed entries go
 * both into the tree and into the index by GUID. Build then moves the collected lists out, which
 * is why OpenPackage makes a new reader for its file.
 */
#include "server/PackageReader.h"

#include "server/ContentServer.h"
#include "server/ObjectPackageObject.h"
#include "server/PackageEntryObject.h"
#include "server/PackageUserDataObject.h"
#include "server/ServerErrors.h"
#include "server/UserNodeListObject.h"
#include "server/UserNodeObject.h"

#include "com/Guid.h"

namespace outside {

namespace {
// The position is the group number used in m_groups and in the array given to
// PackageContentsObject, so "postings" is group 1. A change of order here must match the order
// that class expects.
constexpr std::array<std::string_view, PackageContentsObject::GroupCount> kGroupMembers{
    "pages", "postings", "resources", "templates", "userRights"};

std::optional<std::size_t> GroupOf(std::string_view member) {
    for (std::size_t g = 0; g < kGroupMembers.size(); ++g)
        if (kGroupMembers[g] == member) return g;
    return std::nullopt;
}

com::Ptr<ox::PackageEntryList> ListOf(std::vector<com::Ptr<ox::PackageEntry>> entries) {
    return com::Make<PackageEntryListObject>(std::move(entries));
}
}  // namespace

// A record is reused by the next entry at its depth or the next user. A flag left set would let a
// missing member pass as read.
void PackageReader::Pending::Clear() {
    guid.clear();
    name.clear();
    accountPath.clear();
    hasName = hasAccountPath = false;
    kind = 0;
    isGroup.reset();
    children.clear();
}

com::Ptr<ox::ObjectPackage> PackageReader::ReadFile(const std::filesystem::path& file) {
    json::Stream::ReadFile(file, MaxFileBytes);
    return Build();
}

com::Ptr<ox::ObjectPackage> PackageReader::Build() {
    std::array<com::Ptr<ox::PackageEntryList>, PackageContentsObject::GroupCount> groups;
    // A group the file does not mention becomes an empty list, the same as one written as [].
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g] = ListOf(m_groups[g] ? std::move(*m_groups[g]) : std::vector<com::Ptr<ox::PackageEntry>>{});
    auto contents = com::Make<PackageContentsObject>(std::move(groups), std::move(m_entries));
    auto users = com::Make<PackageUserDataObject>(com::Make<UserNodeListObject>(std::move(m_users)));
    return com::Make<ObjectPackageObject>(std::move(contents), std::move(users));
}

int PackageReader::Open(bool array) {
    const char* found = array ? "array" : "object";
    switch (Tag()) {
        case Top: {
            if (array) Expected("an object", found);
            constexpr std::uintmax_t kBytesPerEntry = 128;  // about what an entry takes in a file
            // Only a first size for the index, to save growing it step by step: a file of
            // 1,280,000 bytes gets room for 10,000 entries.
            m_entries.reserve(static_cast<std::size_t>(Total() / kBytesPerEntry));
            return Root;
        }
        case Root:
            if (const auto group = GroupOf(Key())) {
                if (!array) Expected("an array", found);
                // Kept until the outermost entries close, since by then only their level is known
                // and not the member they came under.
                m_group = *group;
                m_groups[m_group].emplace();
                return EntryList;
            }
            if (Key() == "users") {
                if (!array) Expected("an array", found);
                return Users;
            }
            return Skip;
        case EntryList:
            if (array) Expected("an object", found);
            // Tested before the new entry is counted, so 1000 open entries are accepted and the
            // 1001st fails.
            if (m_levels == MaxEntryLevels)
                Fail("the entries nest deeper than " + std::to_string(MaxEntryLevels) + " levels");
            // m_pending grows only when a new depth is reached. After three nested entries close
            // it still has three records, and the next entry at the third level takes record 2
            // again, with the storage of its strings.
            if (m_pending.size() == m_levels) m_pending.emplace_back();
            m_pending[m_levels++].Clear();
            return Entry;
        case Entry:
            if (Key() == "children") {
                if (!array) Expected("an array", found);
                return EntryList;
            }
            break;
        case Users:
            if (array) Expected("an object", found);
            m_user.Clear();
            return User;
        default: break;
    }
    // Reached by containers inside an entry or a user. A known member that should hold a plain
    // value fails here instead of being skipped as unknown.
    if (Key() == "guid" || Key() == "name" || Key() == "kind" || Key() == "accountPath") Expected("a string", found);
    if (Key() == "isGroup") Expected("true or false", found);
    return Skip;
}

void PackageReader::Value(json::Scalar& value) {
    switch (Tag()) {
        case Root:
            if (GroupOf(Key()) || Key() == "users") Expected("an array", value.KindName());
            break;
        // Neither case needs a break, because Expected ends the read and does not return.
        case EntryList:
        case Users: Expected("an object", value.KindName());
        // The innermost open entry is at m_levels - 1; Open raised the count before any member
        // could arrive, so it is at least 1 here.
        case Entry: ReadMember(m_pending[m_levels - 1], value); break;
        case User: ReadMember(m_user, value); break;
        default: break;
    }
}

const std::string& PackageReader::Text(const json::Scalar& value) const {
    // The kind is tested first because text is only followed for a string.
    if (value.kind != json::Scalar::Kind::String) Expected("a string", value.KindName());
    return *value.text;
}

void PackageReader::ReadMember(Pending& record, json::Scalar& value) {
    const std::string& key = Key();
    if (key == "guid") {
        record.guid = Text(value);
        com::Guid parsed;
        // The parsed value serves only as a check of the form; the record keeps the text as the
        // file has it.
        if (!com::Guid::TryParse(record.guid, parsed)) Fail("\"" + record.guid + "\" is not a GUID");
        // Users and entries share this method, and the address of m_user tells them apart. User
        // GUIDs take no part in the check for repeats.
        if (&record == &m_user) return;
        // m_entries knows the closed entries and m_openGuids the open ones. A child that repeats
        // its parent's GUID is caught by the second, as the parent is not in the index yet.
        if (m_entries.contains(record.guid) || !m_openGuids.insert(record.guid).second)
            Fail("the GUID " + record.guid + " is used twice");
    } else if (key == "name" && &record != &m_user) {
        record.name = Text(value);
        // The flag tells an empty name, which is accepted, from a missing one, which CloseEntry
        // refuses.
        record.hasName = true;
    } else if (key == "kind" && &record != &m_user) {
        const std::string& name = Text(value);
        for (const auto& known : kPackageKinds)
            if (name == known.name) record.kind = known.code;
        // Kind 0 can mean "none" because no code in kPackageKinds is 0: "Page" gives 4, an unknown
        // name leaves 0.
        if (record.kind == 0) Fail("unknown entry kind \"" + name + "\"");
    } else if (key == "accountPath" && &record == &m_user) {
        record.accountPath = Text(value);
        record.hasAccountPath = true;
    } else if (key == "isGroup" && &record == &m_user) {
        if (value.kind != json::Scalar::Kind::Boolean) Expected("true or false", value.KindName());
        // An optional, so that a false read from the file differs from a missing member.
        record.isGroup = value.boolean;
    }
}

void PackageReader::Close() {
    if (Tag() == Entry) CloseEntry();
    else if (Tag() == User) CloseUser();
}

// Makes the object of the innermost open entry and hangs it under its parent or its group. Members
// come in any order, so only here can a missing one be noticed.
void PackageReader::CloseEntry() {
    Pending& entry = m_pending[m_levels - 1];
    if (entry.guid.empty()) FailContainer("the member \"guid\" is missing");
    if (entry.kind == 0) FailContainer("the member \"kind\" is missing");
    if (!entry.hasName) FailContainer("the member \"name\" is missing");
    // Leaves share one empty list: most entries have no children.
    if (entry.children.empty() && !m_noChildren) m_noChildren = ListOf({});
    auto children = entry.children.empty() ? m_noChildren : ListOf(std::move(entry.children));
    // The GUID is passed without a move because the erase below still needs it.
    auto made = com::Make<PackageEntryObject>(entry.guid, entry.name, entry.kind, std::move(children));
    m_openGuids.erase(entry.guid);
    // The index takes its own reference first; the last line then moves the pointer away.
    m_entries.emplace(made->GuidText(), made);
    // Lowered first, so that m_levels - 1 is the parent: closing the third level leaves 2 and adds
    // to m_pending[1]. At 0 there is no parent and the entry goes to the group's list.
    --m_levels;
    (m_levels == 0 ? *m_groups[m_group] : m_pending[m_levels - 1].children).push_back(std::move(made));
}

void PackageReader::CloseUser() {
    if (m_user.guid.empty()) FailContainer("the member \"guid\" is missing");
    if (!m_user.hasAccountPath) FailContainer("the member \"accountPath\" is missing");
    if (!m_user.isGroup) FailContainer("the member \"isGroup\" is missing");
    // The strings can be moved out because Open clears m_user before the next user is read.
    m_users.push_back(com::Make<UserNodeObject>(std::move(m_user.guid), std::move(m_user.accountPath), *m_user.isGroup));
}

com::Ptr<ox::ObjectPackage> OpenPackage(const std::filesystem::path& file) {
    return PackageReader(json::Reporter(file.string(), server_err::BadSite, "OXInterfaces.ObjectPackage")).ReadFile(file);
}

// An unknown key is an error and not a null result; a known one gives the same object that sits in
// the tree.
com::Ptr<ox::PackageEntry> PackageContentsObject::Entry(const std::string& key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        throw com::Error::Runtime(com::err::InvalidArgument, "OXInterfaces.PackageContents", "no entry " + key);
    return found->second;
}

const com::DispatchTable<PackageContentsObject>& PackageContentsObject::Members() {
    using P = PackageContentsObject;
    // These ids do not follow the group order of kGroupMembers: "userRights" is last there and
    // UserRights is 1 here.
    static const com::DispatchTable<P> table{
        com::Get(1, "UserRights", &P::UserRights), com::Get(2, "Resources", &P::Resources),
        com::Get(3, "Templates", &P::Templates),   com::Get(4, "Pages", &P::Pages),
        com::Get(5, "Postings", &P::Postings),     com::Method(6, "Entry", &P::Entry),
    };
    return table;
}

}  // namespace outside
