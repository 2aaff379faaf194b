/*
 * Registers the list-display contract and its do-nothing class at static initialisation, and
 * defines the table that exposes the contract's members to late-bound callers.
 */
#include "contracts/abstract/IListviewDisplay.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IListviewDisplay", IListviewDisplay::CLSID, Panelkit::IListviewDisplay::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IListviewDisplay> face("IListviewDisplay");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IListviewDisplay>& IListviewDisplay::FaceMembers() {
    // ListImages is entered as a property read and the others as methods, although in C++ all are
    // ordinary functions; the entry kind has to match how late-bound callers use the member.
    static const com::DispatchTable<IListviewDisplay> table{
        com::Method(1, "SetListviewColumnHeaders", &IListviewDisplay::SetListviewColumnHeaders),
        com::Method(2, "SetListItemDisplay", &IListviewDisplay::SetListItemDisplay),
        com::Method(3, "SetListItemIcon", &IListviewDisplay::SetListItemIcon),
        com::Get(4, "ListImages", &IListviewDisplay::ListImages),
    };
    return table;
}

}  // namespace Panelkit
