#include "contracts/abstract/IQVTextDisplay.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVTextDisplay", IQVTextDisplay::CLSID, Panelkit::IQVTextDisplay::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IQVTextDisplay>& IQVTextDisplay::Members() {
    static const com::DispatchTable<IQVTextDisplay> table{
        com::Let(1, "Caption", &IQVTextDisplay::SetCaption),
        com::Get(1, "Caption", &IQVTextDisplay::Caption),
        com::Method(3, "GetDataValue", &IQVTextDisplay::GetDataValue),
        com::Method(4, "SetDataValue", &IQVTextDisplay::SetDataValue),
    };
    return table;
}

}  // namespace Panelkit::abstract
