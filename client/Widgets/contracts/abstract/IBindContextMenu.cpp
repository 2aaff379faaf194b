/*
 * Registers the do-nothing IBindContextMenu class and its contract during static initialisation,
 * and defines the table through which late-bound callers reach the contract's members.
 */
#include "contracts/abstract/IBindContextMenu.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
// Inside abstract the bare name means the do-nothing class, so the CLSID is its own, while the
// qualified name takes the IID from the contract.
const com::ClassRegistration registration({"Panelkit.IBindContextMenu", IBindContextMenu::CLSID, Panelkit::IBindContextMenu::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IBindContextMenu> face("IBindContextMenu");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IBindContextMenu>& IBindContextMenu::FaceMembers() {
    static const com::DispatchTable<IBindContextMenu> table{
        com::Method(1, "ShowContextMenu", &IBindContextMenu::ShowContextMenu),
        com::Method(2, "SetContextMenuItemsState", &IBindContextMenu::SetContextMenuItemsState),
    };
    return table;
}

}  // namespace Panelkit
