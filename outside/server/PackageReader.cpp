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
constexpr std::array<const char*, PackageContentsObject::GroupCount> kGroupMembers{"pages", "postings", "resources",
                                                                                   "templates", "userRights"};

std::string GuidOf(const json::Field& owner) {
    const json::Field field = owner.At("guid");
    const std::string guid = field.String();
    com::Guid parsed;
    if (!com::Guid::TryParse(guid, parsed)) field.Fail("\"" + guid + "\" is not a GUID");
    return guid;
}
}  // namespace

com::Ptr<ox::ObjectPackage> PackageReader::Read(const json::Document& file) {
    const json::Field root = file.Root();
    std::array<com::Ptr<ox::PackageEntryList>, PackageContentsObject::GroupCount> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto list = root.Find(kGroupMembers[g]);
        groups[g] = list ? ReadList(*list) : com::Make<PackageEntryListObject>(std::vector<com::Ptr<ox::PackageEntry>>{});
    }
    auto userData = ReadUsers(root);
    auto contents = com::Make<PackageContentsObject>(std::move(groups), std::move(m_entries));
    return com::Make<ObjectPackageObject>(std::move(contents), std::move(userData));
}

com::Ptr<ox::PackageEntryList> PackageReader::ReadList(const json::Field& list) {
    std::vector<com::Ptr<ox::PackageEntry>> entries;
    for (const json::Field& entry : list.Items()) entries.push_back(ReadEntry(entry));
    return com::Make<PackageEntryListObject>(std::move(entries));
}

com::Ptr<ox::PackageEntry> PackageReader::ReadEntry(const json::Field& entry) {
    const std::string guid = GuidOf(entry);
    if (m_entries.contains(guid)) entry.At("guid").Fail("the GUID " + guid + " is used twice");
    const json::Field kindField = entry.At("kind");
    const std::string kindName = kindField.String();
    int32_t kind = 0;
    for (const auto& known : kPackageKinds)
        if (kindName == known.name) kind = known.code;
    if (kind == 0) kindField.Fail("unknown entry kind \"" + kindName + "\"");
    auto children = entry.Find("children");
    auto childList = children ? ReadList(*children) : com::Make<PackageEntryListObject>(std::vector<com::Ptr<ox::PackageEntry>>{});
    com::Ptr<ox::PackageEntry> made = com::Make<PackageEntryObject>(guid, entry.At("name").String(), kind, std::move(childList));
    m_entries.emplace(guid, made);
    return made;
}

com::Ptr<ox::PackageUserData> PackageReader::ReadUsers(const json::Field& root) {
    std::vector<com::Ptr<ox::UserNode>> users;
    if (auto list = root.Find("users"))
        for (const json::Field& user : list->Items())
            users.push_back(com::Make<UserNodeObject>(GuidOf(user), user.At("accountPath").String(), user.At("isGroup").Bool()));
    return com::Make<PackageUserDataObject>(com::Make<UserNodeListObject>(std::move(users)));
}

com::Ptr<ox::ObjectPackage> OpenPackage(const std::filesystem::path& file) {
    return PackageReader().Read(json::Document::Load(file, server_err::BadSite, "OXInterfaces.ObjectPackage"));
}

com::Ptr<ox::PackageEntry> PackageContentsObject::Entry(const std::string& key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        throw com::Error::Runtime(com::err::InvalidArgument, "OXInterfaces.PackageContents", "no entry " + key);
    return found->second;
}

const com::DispatchTable<PackageContentsObject>& PackageContentsObject::Members() {
    using P = PackageContentsObject;
    static const com::DispatchTable<P> table{
        com::Get(1, "UserRights", &P::UserRights), com::Get(2, "Resources", &P::Resources),
        com::Get(3, "Templates", &P::Templates),   com::Get(4, "Pages", &P::Pages),
        com::Get(5, "Postings", &P::Postings),     com::Method(6, "Entry", &P::Entry),
    };
    return table;
}

}  // namespace outside
