/*
 * Presents the users of an object package as a counted list of account paths; Init has to store
 * the package first, because Count and Item both reach it through Users.
 */
#include "CPopulateImpUsr.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CPopulateImpUsr", CPopulateImpUsr::CLSID, _CPopulateImpUsr::IID,
                                           kTypeLibrary, true, com::FactoryOf<CPopulateImpUsr>()});
}  // namespace

void CPopulateImpUsr::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                           com::Ptr<ox::ObjectPackage> pQVObjectPackage) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CPopulateImpUsr::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_package = std::move(pQVObjectPackage);
    });
}

// Nothing is cached: each call walks from the package to its list again, and Required stops it
// when no package was stored.
com::Ptr<ox::UserNodeList> CPopulateImpUsr::Users() const {
    return OxCliCmn::Required(m_package).UserData()->Users();
}

int32_t CPopulateImpUsr::Count() { return Users()->Count(); }

// The widgets count from 0, as the package's list does.
std::string CPopulateImpUsr::Item(const com::Variant& vntIndexKey) {
    return Users()->Item(vntIndexKey.ToLong())->AccountPath();
}

// The table is built on the first call and shared by all instances; Count and Item have no entry
// in it.
const com::DispatchTable<CPopulateImpUsr>& CPopulateImpUsr::Members() {
    static const com::DispatchTable<CPopulateImpUsr> table{
        com::Method(1, "Init", &CPopulateImpUsr::Init),
    };
    return table;
}

}  // namespace Panelkit
