#pragma once
// CPopulateQuorvaneObjects: the provider over the live server. Keys are node GUIDs as the server
// gives them; the server's own GUID is the top level, whose children are the four root
// containers. Every member fetches the nodes it needs afresh (compact representation on around
// each fetch) and keeps no node: only the top-level list is kept, built once.

#include "ProviderValues.h"

#include "interfaces/Server.h"
#include "interfaces/ServerUtility.h"
#include "interfaces/Session.h"

#include "com/Collection.h"

namespace Panelkit {

class _CPopulateQuorvaneObjects : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EAE-0765-11D4-92C7-00C04F8F3914}");
};

class CPopulateQuorvaneObjects final
    : public com::Object<CPopulateQuorvaneObjects, _CPopulateQuorvaneObjects, ProviderValues> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED42-A438-11D3-B861-00C04F59224B}");

    // bShowDeletedItems is accepted and not stored: the same nodes are shown either way.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, bool bShowDeletedItems);

    // With bRefresh True the container node is refreshed first, so its children come fresh.
    void SetContainerKey(const std::string& strKey, bool& bRefresh) override;
    int32_t Count() override;  // builds the top-level list on its first call there
    std::string Item(const com::Variant& vntIndexKey) override;
    bool IsLeafNode(const std::string& strKey) override;
    bool IsContainer(const std::string& strKey) override;
    bool IsParentNode(const std::string& strKey) override;
    bool IsValidToUseNode(const std::string& strGuid) override;  // flag 4 set and flag 128 clear

    static const com::DispatchTable<CPopulateQuorvaneObjects>& Members();

private:
    com::Ptr<ox::Node> Fetch(const std::string& key) const;
    com::Ptr<ox::NodeCollection> FilteredChildren(const com::Ptr<ox::Node>& container) const;
    bool IsTopLevel(const com::Ptr<ox::Node>& container);
    void EnsureRootList();
    ox::ServerUtility& Utility();

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    std::string m_rootGuid;  // m_server's own, asked for on first use
    com::Ptr<ox::ServerUtility> m_utility;                        // made on first use
    com::Ptr<com::Collection> m_rootList = com::Make<com::Collection>();  // each GUID under itself
};

}  // namespace Panelkit
