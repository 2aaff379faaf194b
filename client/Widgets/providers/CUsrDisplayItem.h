#pragma once
// CUsrDisplayItem: the texts a list shows for one user or group entry, read afresh on every call.

#include "interfaces/Server.h"
#include "interfaces/Session.h"
#include "interfaces/UserNode.h"

#include "contracts/ContractTypes.h"

#include <string>

namespace Panelkit {

class _CUsrDisplayItem : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EBD-0765-11D4-92C7-00C04F8F3914}");
};

class CUsrDisplayItem final : public com::Object<CUsrDisplayItem, _CUsrDisplayItem> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA35557-068E-11D4-92C6-00C04F8F3914}");

    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::UserNode> pNode);
    // A failing lookup is reported and leaves the item without an entry.
    void InitByGUID(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, const std::string& strNodeGUID);

    std::string Name();      // the account path
    std::string TypeName();  // "NT group", "NT user", "LDAP mgroup", "LDAP member" or "<Unknown>"

    static const com::DispatchTable<CUsrDisplayItem>& Members();

private:
    ox::UserNode& TheEntry() const;

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::UserNode> m_entry;
};

}  // namespace Panelkit
