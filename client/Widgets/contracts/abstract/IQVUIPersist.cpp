/*
 * Enters the IQVUIPersist contract and its non-creatable class during static initialization, and
 * ties the contract's dispatch numbers and names to its members.
 */
#include "contracts/abstract/IQVUIPersist.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVUIPersist", IQVUIPersist::CLSID, Panelkit::IQVUIPersist::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IQVUIPersist> face("IQVUIPersist");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IQVUIPersist>& IQVUIPersist::FaceMembers() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const com::DispatchTable<IQVUIPersist> table{
        com::Method(1, "ReadRegistryData", &IQVUIPersist::ReadRegistryData),
        com::Method(2, "SaveRegistryData", &IQVUIPersist::SaveRegistryData),
    };
    return table;
}

}  // namespace Panelkit
