/*
 * Enters the IQVUsrRightEvents contract and its non-creatable class during static initialization,
 * and supplies the contract's dispatch table.
 */
#include "contracts/abstract/IQVUsrRightEvents.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVUsrRightEvents", IQVUsrRightEvents::CLSID, Panelkit::IQVUsrRightEvents::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IQVUsrRightEvents> face("IQVUsrRightEvents");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IQVUsrRightEvents>& IQVUsrRightEvents::FaceMembers() {
    // The entry points at the interface's virtual member, so a call made through it reaches the
    // implementing object's own override.
    static const com::DispatchTable<IQVUsrRightEvents> table{
        com::Method(1, "ClickEvent", &IQVUsrRightEvents::ClickEvent),
    };
    return table;
}

}  // namespace Panelkit
