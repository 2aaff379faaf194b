/*
 * Registers the class under its program name and, in Init, fills the session, server and package
 * references; Init is the one member its own dispatch table adds.
 */
#include "CPopulateNothing.h"

#include "OxCliCmn/Guard.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CPopulateNothing", CPopulateNothing::CLSID,
                                           _CPopulateNothing::IID, kTypeLibrary, true,
                                           com::FactoryOf<CPopulateNothing>()});
}  // namespace

void CPopulateNothing::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                            com::Ptr<ox::ObjectPackage> pQVObjectPackage) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CPopulateNothing::Init, [&] {
        // The pointers arrive by value, so moving them hands over the reference already held
        // instead of taking another.
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_package = std::move(pQVObjectPackage);
    });
}

const com::DispatchTable<CPopulateNothing>& CPopulateNothing::Members() {
    static const com::DispatchTable<CPopulateNothing> table{
        com::Method(1, "Init", &CPopulateNothing::Init),
    };
    return table;
}

}  // namespace Panelkit
