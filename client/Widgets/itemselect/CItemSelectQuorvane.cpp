/*
 * Lists the server options class without a factory and publishes its single property for dispatch.
 */
#include "itemselect/CItemSelectQuorvane.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
// Listed, but only an item-selection control makes one.
const com::ClassRegistration registration({"Panelkit.CItemSelectQuorvane", CItemSelectQuorvane::CLSID,
                                           _CItemSelectQuorvane::IID, kTypeLibrary, false, nullptr});
}  // namespace

const com::DispatchTable<CItemSelectQuorvane>& CItemSelectQuorvane::Members() {
    // The two sides differ in type: the Let takes a plain int32_t, which the setter casts to the
    // mask type the Get returns.
    static const com::DispatchTable<CItemSelectQuorvane> table{
        com::Get(1, "WantedQuorvaneTypes", &CItemSelectQuorvane::WantedQuorvaneTypes),
        com::Let(1, "WantedQuorvaneTypes", &CItemSelectQuorvane::SetWantedQuorvaneTypes),
    };
    return table;
}

}  // namespace Panelkit
