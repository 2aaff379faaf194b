#pragma once
// CPopulateNothing: a provider that lists nothing. Every key reports children, so a tree shows an
// expand button that opens on an empty branch.

#include "ProviderValues.h"

#include "interfaces/ObjectPackage.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

namespace Panelkit {

class _CPopulateNothing : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EBB-0765-11D4-92C7-00C04F8F3914}");
};

class CPopulateNothing final : public com::Object<CPopulateNothing, _CPopulateNothing, ProviderValues> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA35553-068E-11D4-92C6-00C04F8F3914}");

    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
              com::Ptr<ox::ObjectPackage> pQVObjectPackage);

    int32_t Count() override { return 0; }
    std::string Item(const com::Variant& /*vntIndexKey*/) override { return {}; }
    bool IsContainer(const std::string& /*strKey*/) override { return false; }
    bool IsLeafNode(const std::string& /*strKey*/) override { return false; }
    bool IsParentNode(const std::string& /*strKey*/) override { return true; }

    static const com::DispatchTable<CPopulateNothing>& Members();

private:
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::ObjectPackage> m_package;
};

}  // namespace Panelkit
