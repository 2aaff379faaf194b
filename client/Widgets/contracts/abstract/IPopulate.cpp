/*
 * Registers the key-provider contract and its do-nothing class at static initialisation, and
 * defines the table by which late-bound callers drive a provider.
 */
#include "contracts/abstract/IPopulate.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IPopulate", IPopulate::CLSID, Panelkit::IPopulate::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IPopulate> face("IPopulate");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IPopulate>& IPopulate::FaceMembers() {
    // The Let and Get of NodeSelectedKey share id 6 because they are two halves of one property;
    // the next entry is 8, so 7 is unused. Filter has a Let but no Get, so it can be written but
    // not read back here. SetContainerKey is a method, not the Let of ContainerKey, since it also
    // takes bRefresh.
    static const com::DispatchTable<IPopulate> table{
        com::Get(1, "Item", &IPopulate::Item),
        com::Get(2, "Count", &IPopulate::Count),
        com::Get(3, "NewEnum", &IPopulate::NewEnum),
        com::Method(4, "SetContainerKey", &IPopulate::SetContainerKey),
        com::Get(5, "ContainerKey", &IPopulate::ContainerKey),
        com::Let(6, "NodeSelectedKey", &IPopulate::SetNodeSelectedKey),
        com::Get(6, "NodeSelectedKey", &IPopulate::NodeSelectedKey),
        com::Let(8, "Filter", &IPopulate::SetFilter),
        com::Method(9, "IsContainer", &IPopulate::IsContainer),
        com::Method(10, "IsLeafNode", &IPopulate::IsLeafNode),
        com::Method(11, "IsParentNode", &IPopulate::IsParentNode),
        com::Method(12, "ClearTreeCollection", &IPopulate::ClearTreeCollection),
        com::Method(13, "IsValidToUseNode", &IPopulate::IsValidToUseNode),
    };
    return table;
}

}  // namespace Panelkit
