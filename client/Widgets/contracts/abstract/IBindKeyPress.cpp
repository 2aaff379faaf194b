/*
 * Announces the do-nothing IBindKeyPress class and its contract at start-up and supplies the
 * contract's one-entry late-binding table.
 */
#include "contracts/abstract/IBindKeyPress.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IBindKeyPress", IBindKeyPress::CLSID, Panelkit::IBindKeyPress::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IBindKeyPress> face("IBindKeyPress");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IBindKeyPress>& IBindKeyPress::FaceMembers() {
    // Built on the first call and kept, so it is ready even when another file's static initialiser
    // asks for it.
    static const com::DispatchTable<IBindKeyPress> table{
        com::Method(1, "HandleKeyPress", &IBindKeyPress::HandleKeyPress),
    };
    return table;
}

}  // namespace Panelkit
