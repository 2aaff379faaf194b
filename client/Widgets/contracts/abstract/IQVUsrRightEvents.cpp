#include "contracts/abstract/IQVUsrRightEvents.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVUsrRightEvents", IQVUsrRightEvents::CLSID, Panelkit::IQVUsrRightEvents::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IQVUsrRightEvents>& IQVUsrRightEvents::Members() {
    static const com::DispatchTable<IQVUsrRightEvents> table{
        com::Method(1, "ClickEvent", &IQVUsrRightEvents::ClickEvent),
    };
    return table;
}

}  // namespace Panelkit::abstract
