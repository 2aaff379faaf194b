/*
 * Registers the drag-and-drop binder contract with its do-nothing class before main runs, and
 * defines the member table that the class's Members() also returns.
 */
#include "contracts/abstract/IBindOLEDragDrop.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IBindOLEDragDrop", IBindOLEDragDrop::CLSID, Panelkit::IBindOLEDragDrop::IID, kTypeLibrary, false,
                                           nullptr});
// The qualification matters: unqualified, the name would pick the do-nothing class of this
// namespace instead of the interface.
const com::FaceRegistration<Panelkit::IBindOLEDragDrop> face("IBindOLEDragDrop");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IBindOLEDragDrop>& IBindOLEDragDrop::FaceMembers() {
    // The pointers name virtual functions, so a call made through an entry runs the override of
    // whichever object implements the contract.
    static const com::DispatchTable<IBindOLEDragDrop> table{
        com::Method(1, "OLECompleteDrag", &IBindOLEDragDrop::OLECompleteDrag),
        com::Method(2, "OLEDragDrop", &IBindOLEDragDrop::OLEDragDrop),
        com::Method(3, "OLEDragOver", &IBindOLEDragDrop::OLEDragOver),
        com::Method(4, "OLEGiveFeedback", &IBindOLEDragDrop::OLEGiveFeedback),
        com::Method(5, "OLESetData", &IBindOLEDragDrop::OLESetData),
        com::Method(6, "OLEStartDrag", &IBindOLEDragDrop::OLEStartDrag),
    };
    return table;
}

}  // namespace Panelkit
