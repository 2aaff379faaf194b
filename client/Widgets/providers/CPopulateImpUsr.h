#pragma once
// CPopulateImpUsr: one flat level of the users and groups an object package carries, keyed by
// their account paths and read from the package afresh on every call. The container key plays
// no part, and no key can be opened.

#include "ProviderValues.h"

#include "interfaces/ObjectPackage.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

namespace Panelkit {

class _CPopulateImpUsr : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EBC-0765-11D4-92C7-00C04F8F3914}");
};

class CPopulateImpUsr final : public com::Object<CPopulateImpUsr, _CPopulateImpUsr, ProviderValues> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA35555-068E-11D4-92C6-00C04F8F3914}");

    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
              com::Ptr<ox::ObjectPackage> pQVObjectPackage);

    int32_t Count() override;
    std::string Item(const com::Variant& vntIndexKey) override;  // the account path at that position
    bool IsContainer(const std::string& /*strKey*/) override { return false; }
    bool IsLeafNode(const std::string& /*strKey*/) override { return false; }
    bool IsParentNode(const std::string& /*strKey*/) override { return false; }

    static const com::DispatchTable<CPopulateImpUsr>& Members();

private:
    com::Ptr<ox::UserNodeList> Users() const;

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::ObjectPackage> m_package;
};

}  // namespace Panelkit
