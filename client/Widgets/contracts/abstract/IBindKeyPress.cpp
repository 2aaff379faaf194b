#include "contracts/abstract/IBindKeyPress.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IBindKeyPress", IBindKeyPress::CLSID, Panelkit::IBindKeyPress::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IBindKeyPress>& IBindKeyPress::Members() {
    static const com::DispatchTable<IBindKeyPress> table{
        com::Method(1, "HandleKeyPress", &IBindKeyPress::HandleKeyPress),
    };
    return table;
}

}  // namespace Panelkit::abstract
