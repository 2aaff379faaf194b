/*
 * Feeds a tree from an object package in two ways. While the stored container key is a group key,
 * Count first builds the list of non-empty groups, which Item then reads by position. Once that
 * list has members, Count instead pushes the entries of the container's group straight into the
 * tree. With an entry key as container, Count and Item read that entry's children from the package
 * on each call. Init has to supply the package and the tree before the rest can work.
 */
#include "CPopulateImportPackage.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/PackageKeys.h"
#include "OxCliCmn/Required.h"

#include "com/Registry.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CPopulateImportPackage", CPopulateImportPackage::CLSID,
                                           _CPopulateImportPackage::IID, kTypeLibrary, true,
                                           com::FactoryOf<CPopulateImportPackage>()});

struct Group {
    std::string_view key;
    // A pointer to member, so the table can be constexpr and the contents object is supplied only
    // when EntriesOf makes the call.
    com::Ptr<ox::PackageEntryList> (ox::PackageContents::*entries)();
};

// The groups in the order the file node lists them; a group's flag is its position here.
constexpr std::array<Group, CPopulateImportPackage::kGroups> kGroupTable{{
    {OxCliCmn::PackageKey::Pages, &ox::PackageContents::Pages},
    {OxCliCmn::PackageKey::Postings, &ox::PackageContents::Postings},
    {OxCliCmn::PackageKey::Resources, &ox::PackageContents::Resources},
    {OxCliCmn::PackageKey::Templates, &ox::PackageContents::Templates},
    {OxCliCmn::PackageKey::UserRights, &ox::PackageContents::UserRights},
}};

constexpr std::array kLeafKinds{2, 4, 7, 9, 12};

// The position found indexes both kGroupTable and m_groupFilled: Pages gives 0 and UserRights
// gives 4. A key without a row gives nullopt.
std::optional<std::size_t> GroupOf(std::string_view key) {
    const auto found = std::ranges::find(kGroupTable, key, &Group::key);
    if (found == kGroupTable.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kGroupTable.begin());
}

com::Ptr<ox::PackageEntryList> EntriesOf(ox::PackageContents& contents, const Group& group) {
    return (contents.*group.entries)();
}
}  // namespace

void CPopulateImportPackage::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                  bool /*bShowDeletedItems*/, com::Ptr<ox::ObjectPackage> pQVObjectPackage,
                                  com::Ptr<IQVTreeview> pQVTreeView) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CPopulateImportPackage::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_package = std::move(pQVObjectPackage);
        m_tree = std::move(pQVTreeView);
    });
}

com::Ptr<ox::PackageEntry> CPopulateImportPackage::EntryOf(const std::string& key) const {
    return OxCliCmn::Required(m_package).Contents()->Entry(key);
}

// Group keys are no entries, so the package is asked about entry keys only.
int32_t CPopulateImportPackage::Count() {
    const std::string& key = StoredContainerKey();
    if (!OxCliCmn::IsPackageGroupKey(key)) return EntryOf(key)->Children()->Count();
    // An empty list stands for "not built yet", so a package whose groups are all empty is
    // examined again on each call and keeps returning 0.
    if (m_groupList->Count() == 0) return BuildGroupList(OxCliCmn::Required(m_package).Contents());
    // All flags are dropped, not just this group's, so afterwards at most the group now being
    // filled is marked.
    m_groupFilled.fill(false);
    if (const auto group = GroupOf(key)) FillGroup(*group);
    return 0;
}

// Keeps the contents object so that FillGroup later reads from the same one the list was built on.
// With entries only under Pages and Templates, the list holds those two keys in that order and 2
// is returned.
int32_t CPopulateImportPackage::BuildGroupList(const com::Ptr<ox::PackageContents>& contents) {
    m_contents = contents;
    for (const Group& group : kGroupTable)
        if (EntriesOf(*m_contents, group)->Count() > 0) m_groupList->Add(std::string(group.key), std::string(group.key));
    return m_groupList->Count();
}

// The entries go into the tree here; Count then returns 0 so the widget adds nothing itself.
void CPopulateImportPackage::FillGroup(std::size_t group) {
    const std::string parentKey(kGroupTable[group].key);
    const com::Ptr<ox::PackageEntryList> entries = EntriesOf(OxCliCmn::Required(m_contents), kGroupTable[group]);
    const int32_t count = entries->Count();
    for (int32_t i = 0; i < count; ++i) {
        const std::string guid = entries->Item(i)->Guid();
        // Set before AddChild, so an IsParentNode call arriving while the tree adds the child
        // already finds the group filled. A group without entries never gets here and stays
        // unmarked.
        m_groupFilled[group] = true;
        OxCliCmn::Required(m_tree).AddChild(parentKey, guid);
    }
}

std::string CPopulateImportPackage::Item(const com::Variant& vntIndexKey) {
    const int32_t position = vntIndexKey.ToLong();
    const std::string& key = StoredContainerKey();
    // The collection counts from 1, so position 0 reads its member 1; child entries below take the
    // position unchanged.
    if (OxCliCmn::IsPackageGroupKey(key)) return m_groupList->Item(OneBased(position)).ToString();
    return EntryOf(key)->Children()->Item(position)->Guid();
}

bool CPopulateImportPackage::IsLeafNode(const std::string& strKey) {
    return std::ranges::find(kLeafKinds, EntryOf(strKey)->Kind()) != kLeafKinds.end();
}

bool CPopulateImportPackage::IsContainer(const std::string& strKey) { return !IsLeafNode(strKey); }

// A group's answer depends on the container being filled, not on the group asked about.
bool CPopulateImportPackage::IsParentNode(const std::string& strKey) {
    if (!OxCliCmn::IsPackageGroupKey(strKey)) return EntryOf(strKey)->Children()->Count() > 0;
    const std::string& container = StoredContainerKey();
    // Under the file node the groups on show come from BuildGroupList, which left out the empty
    // ones, so no lookup is needed.
    if (container == OxCliCmn::PackageKey::File) return true;
    const auto group = GroupOf(container);
    return group && m_groupFilled[*group];
}

bool CPopulateImportPackage::ClearTreeCollection() {
    // The emptied list is what makes the next Count on a group key read the contents and list the
    // groups again.
    m_groupList->Clear();
    return false;
}

const com::DispatchTable<CPopulateImportPackage>& CPopulateImportPackage::Members() {
    static const com::DispatchTable<CPopulateImportPackage> table{
        com::Method(1, "Init", &CPopulateImportPackage::Init),
    };
    return table;
}

}  // namespace Panelkit
