#pragma once
// CQuorvaneDisplayItem: the texts a list shows for one node of the content tree. Nothing is
// cached: every property asks the server model again, so two reads differ when the server did.

#include "interfaces/DateConverter.h"
#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/ServerUtility.h"
#include "interfaces/Session.h"

#include "contracts/ContractTypes.h"

#include <string>

namespace Panelkit {

class _CQuorvaneDisplayItem : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{63F41D93-3B2F-11D4-9F2B-00B0D0285288}");
};

class CQuorvaneDisplayItem final : public com::Object<CQuorvaneDisplayItem, _CQuorvaneDisplayItem> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED33-A438-11D3-B861-00C04F59224B}");

    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::Node> pNode);
    // A failing fetch is swallowed and leaves the item without a node: the properties then fail.
    void InitByGUID(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, const std::string& strNodeGUID);

    std::string Name();
    std::string MimeType();          // resources and templates; "NA" for the rest
    std::string TypeName();          // "Channel", "Posting", ...; "Item" when the type has no name
    std::string LastModifiedDate();  // "Never" when the server has no date
    std::string WorkflowState();     // postings, pages, templates; empty for the rest
    std::string FullPath();          // the ancestors below the server root, each followed by "/"
    std::string FullyQualifiedName();  // "/" and the path down to the node itself
    std::string ApprovedOnDate();    // empty unless approved and dated

    static const com::DispatchTable<CQuorvaneDisplayItem>& Members();

private:
    ox::Node& TheNode() const;
    std::string DisplayDate(com::Date date);

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Node> m_node;
    com::Ptr<ox::ServerUtility> m_utility;   // made on first use
    com::Ptr<ox::DateConverter> m_converter;  // made on first use
};

}  // namespace Panelkit
