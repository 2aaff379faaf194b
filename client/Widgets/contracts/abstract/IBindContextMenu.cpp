#include "contracts/abstract/IBindContextMenu.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IBindContextMenu", IBindContextMenu::CLSID, Panelkit::IBindContextMenu::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IBindContextMenu>& IBindContextMenu::Members() {
    static const com::DispatchTable<IBindContextMenu> table{
        com::Method(1, "ShowContextMenu", &IBindContextMenu::ShowContextMenu),
        com::Method(2, "SetContextMenuItemsState", &IBindContextMenu::SetContextMenuItemsState),
    };
    return table;
}

}  // namespace Panelkit::abstract
