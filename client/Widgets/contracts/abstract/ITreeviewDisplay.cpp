/*
 * Enters the ITreeviewDisplay contract and its non-creatable class during static initialization,
 * and supplies the dispatch table shared by the contract and that class.
 */
#include "contracts/abstract/ITreeviewDisplay.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.ITreeviewDisplay", ITreeviewDisplay::CLSID, Panelkit::ITreeviewDisplay::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::ITreeviewDisplay> face("ITreeviewDisplay");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<ITreeviewDisplay>& ITreeviewDisplay::FaceMembers() {
    // ListImages has a Get and no Set, so a caller through this table can fetch the image list
    // object but not replace it.
    static const com::DispatchTable<ITreeviewDisplay> table{
        com::Method(1, "SetTreeNodeName", &ITreeviewDisplay::SetTreeNodeName),
        com::Method(2, "SetTreeNodeIcon", &ITreeviewDisplay::SetTreeNodeIcon),
        com::Get(3, "ListImages", &ITreeviewDisplay::ListImages),
    };
    return table;
}

}  // namespace Panelkit
