/*
 * Registers the text-display contract and its do-nothing class at static initialisation, and
 * defines the contract's late-binding table.
 */
#include "contracts/abstract/IQVTextDisplay.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVTextDisplay", IQVTextDisplay::CLSID, Panelkit::IQVTextDisplay::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IQVTextDisplay> face("IQVTextDisplay");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IQVTextDisplay>& IQVTextDisplay::FaceMembers() {
    // Caption's write and read share id 1, and numbering resumes at 3. SetDataValue takes no
    // argument, so it is a method and not a property write.
    static const com::DispatchTable<IQVTextDisplay> table{
        com::Let(1, "Caption", &IQVTextDisplay::SetCaption),
        com::Get(1, "Caption", &IQVTextDisplay::Caption),
        com::Method(3, "GetDataValue", &IQVTextDisplay::GetDataValue),
        com::Method(4, "SetDataValue", &IQVTextDisplay::SetDataValue),
    };
    return table;
}

}  // namespace Panelkit
