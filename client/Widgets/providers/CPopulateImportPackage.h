#pragma once
// CPopulateImportPackage: the provider that shows an object package in a tree. The file node
// "{QOPFILEGUID}" holds the groups present in the package; opening a group makes the provider add
// the group's entries to the tree itself (IQVTreeview.AddChild, from inside Count); below an entry
// its child entries are listed by GUID. The provider holds the tree it fills while the tree holds
// the provider: the tree's UnInit, which releases its provider, ends that.

#include "ProviderValues.h"

#include "contracts/IQVTreeview.h"
#include "interfaces/ObjectPackage.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Collection.h"

#include <array>

namespace Panelkit {

class _CPopulateImportPackage : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB9-0765-11D4-92C7-00C04F8F3914}");
};

class CPopulateImportPackage final
    : public com::Object<CPopulateImportPackage, _CPopulateImportPackage, ProviderValues> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA3554F-068E-11D4-92C6-00C04F8F3914}");

    // bShowDeletedItems is accepted and not stored.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, bool bShowDeletedItems,
              com::Ptr<ox::ObjectPackage> pQVObjectPackage, com::Ptr<IQVTreeview> pQVTreeView);

    // The first Count since Init or ClearTreeCollection builds the group list, whatever the
    // container; later ones fill a group into the tree and return 0.
    int32_t Count() override;
    std::string Item(const com::Variant& vntIndexKey) override;
    bool IsLeafNode(const std::string& strKey) override;  // entry kinds 2, 4, 7, 9 and 12
    bool IsContainer(const std::string& strKey) override;
    bool IsParentNode(const std::string& strKey) override;
    bool ClearTreeCollection() override;  // empties the group list; False

    static const com::DispatchTable<CPopulateImportPackage>& Members();

    static constexpr std::size_t kGroups = 5;

private:
    com::Ptr<ox::PackageEntry> EntryOf(const std::string& key) const;
    int32_t BuildGroupList(const com::Ptr<ox::PackageContents>& contents);
    void FillGroup(std::size_t group);

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::ObjectPackage> m_package;
    com::Ptr<IQVTreeview> m_tree;
    com::Ptr<ox::PackageContents> m_contents;  // as read when the group list was built
    com::Ptr<com::Collection> m_groupList = com::Make<com::Collection>();  // each key under itself
    std::array<bool, kGroups> m_groupFilled{};  // the last fill of that group added an entry
};

}  // namespace Panelkit
