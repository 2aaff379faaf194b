#include "contracts/abstract/IQVUIPersist.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVUIPersist", IQVUIPersist::CLSID, Panelkit::IQVUIPersist::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IQVUIPersist>& IQVUIPersist::Members() {
    static const com::DispatchTable<IQVUIPersist> table{
        com::Method(1, "ReadRegistryData", &IQVUIPersist::ReadRegistryData),
        com::Method(2, "SaveRegistryData", &IQVUIPersist::SaveRegistryData),
    };
    return table;
}

}  // namespace Panelkit::abstract
