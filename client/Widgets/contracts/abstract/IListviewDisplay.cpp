#include "contracts/abstract/IListviewDisplay.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IListviewDisplay", IListviewDisplay::CLSID, Panelkit::IListviewDisplay::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IListviewDisplay>& IListviewDisplay::Members() {
    static const com::DispatchTable<IListviewDisplay> table{
        com::Method(1, "SetListviewColumnHeaders", &IListviewDisplay::SetListviewColumnHeaders),
        com::Method(2, "SetListItemDisplay", &IListviewDisplay::SetListItemDisplay),
        com::Method(3, "SetListItemIcon", &IListviewDisplay::SetListItemIcon),
        com::Get(4, "ListImages", &IListviewDisplay::ListImages),
    };
    return table;
}

}  // namespace Panelkit::abstract
