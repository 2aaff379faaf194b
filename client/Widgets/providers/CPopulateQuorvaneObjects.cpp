#include "CPopulateQuorvaneObjects.h"

#include "OxCliCmn/CompactRepresentation.h"
#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/NodeQueries.h"
#include "OxCliCmn/NodeTypes.h"
#include "OxCliCmn/Required.h"
#include "OxCliCmn/TypeFilter.h"
#include "interfaces/ClassIds.h"

#include "com/Registry.h"

#include <array>
#include <vector>

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CPopulateQuorvaneObjects", CPopulateQuorvaneObjects::CLSID,
                                           _CPopulateQuorvaneObjects::IID, kTypeLibrary, true,
                                           com::FactoryOf<CPopulateQuorvaneObjects>()});

// The top level, in the order shown: root channel, root folder, root template gallery, root
// resource gallery.
constexpr std::array kRootKinds{ox::ServerUtility::RootChannel, ox::ServerUtility::RootFolder,
                                ox::ServerUtility::RootTemplateGallery, ox::ServerUtility::RootResourceGallery};
}  // namespace

void CPopulateQuorvaneObjects::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                    bool /*bShowDeletedItems*/) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CPopulateQuorvaneObjects::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_rootGuid.clear();
    });
}

com::Ptr<ox::Node> CPopulateQuorvaneObjects::Fetch(const std::string& key) const {
    return OxCliCmn::FetchNode(m_session, m_server, key, false, true);
}

// The server object is the root node; ordinal comparison, as the server spells its GUIDs. The
// root's GUID is asked for once per server (a site's root stays what it is): every member asks this.
bool CPopulateQuorvaneObjects::IsTopLevel(const com::Ptr<ox::Node>& container) {
    if (m_rootGuid.empty()) m_rootGuid = OxCliCmn::ServerRoot(m_server)->Guid();
    return container->Guid() == m_rootGuid;
}

ox::ServerUtility& CPopulateQuorvaneObjects::Utility() {
    if (!m_utility) m_utility = OxCliCmn::CreateOutside<ox::ServerUtility>(ox::CLSID_ServerUtility);
    return *m_utility;
}

// Kept only once every root is known, so a failing lookup leaves no partial list behind.
void CPopulateQuorvaneObjects::EnsureRootList() {
    if (m_rootList->Count() > 0) return;
    const std::vector<std::string> roots = OxCliCmn::WithCompactRepresentation(OxCliCmn::Required(m_session), [&] {
        std::vector<std::string> guids;
        for (int32_t kind : kRootKinds) guids.push_back(Utility().WellKnownGuid(m_session, m_server, kind));
        return guids;
    });
    auto list = com::Make<com::Collection>();
    for (const std::string& guid : roots) list->Add(guid, guid);
    m_rootList = std::move(list);
}

void CPopulateQuorvaneObjects::SetContainerKey(const std::string& strKey, bool& bRefresh) {
    if (bRefresh) Fetch(strKey)->Status()->Refresh(true);
    ProviderValues::SetContainerKey(strKey, bRefresh);
}

// The server hands every caller the same children collection, so the filter is set on every read,
// 0 (no filter) included: what another caller left there must not narrow this list.
com::Ptr<ox::NodeCollection> CPopulateQuorvaneObjects::FilteredChildren(const com::Ptr<ox::Node>& container) const {
    com::Ptr<ox::NodeCollection> children = OxCliCmn::Required(container->Children());
    children->SetTypeFilter(StoredFilter());
    return children;
}

int32_t CPopulateQuorvaneObjects::Count() {
    const com::Ptr<ox::Node> container = Fetch(StoredContainerKey());
    if (!IsTopLevel(container)) return FilteredChildren(container)->Count();
    EnsureRootList();
    return m_rootList->Count();
}

std::string CPopulateQuorvaneObjects::Item(const com::Variant& vntIndexKey) {
    const int32_t position = vntIndexKey.ToLong();
    const com::Ptr<ox::Node> container = Fetch(StoredContainerKey());
    const std::string guid = IsTopLevel(container) ? m_rootList->Item(OneBased(position)).ToString()
                                                   : FilteredChildren(container)->ItemGuid(position);
    return Fetch(guid)->Guid();
}

bool CPopulateQuorvaneObjects::IsLeafNode(const std::string& strKey) {
    return OxCliCmn::IsLeafType(Fetch(strKey)->Type());
}

bool CPopulateQuorvaneObjects::IsContainer(const std::string& strKey) { return !IsLeafNode(strKey); }

// Counts children of the node's own type and of its item type, read fresh from the server; the
// widget filter plays no part, and the filter found on the children is put back.
bool CPopulateQuorvaneObjects::IsParentNode(const std::string& strKey) {
    const com::Ptr<ox::Node> node = Fetch(strKey);
    const int32_t type = node->Type();
    const std::string guid = node->Guid();
    const auto countFresh = [&] {
        node->Status()->Refresh(true);
        std::string ignored;
        const com::Ptr<ox::Node> fresh = OxCliCmn::TryGetNodeByGuid(m_server, guid, true, ignored);
        return OxCliCmn::Required(fresh).Children()->Count() > 0;
    };
    if (OxCliCmn::IsLeafType(type)) return countFresh();
    const com::Ptr<ox::NodeCollection> children = OxCliCmn::Required(node->Children());
    return OxCliCmn::UnderTypeFilter(*children, type | OxCliCmn::ItemTypeOf(type), countFresh);
}

bool CPopulateQuorvaneObjects::IsValidToUseNode(const std::string& strGuid) {
    const com::Ptr<ox::Node> node = Fetch(strGuid);
    return OxCliCmn::HasStatusFlag4(node) && !OxCliCmn::HasStatusFlag128(node);
}

const com::DispatchTable<CPopulateQuorvaneObjects>& CPopulateQuorvaneObjects::Members() {
    static const com::DispatchTable<CPopulateQuorvaneObjects> table{
        com::Method(1, "Init", &CPopulateQuorvaneObjects::Init),
    };
    return table;
}

}  // namespace Panelkit
