#include "contracts/abstract/ITreeviewDisplay.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.ITreeviewDisplay", ITreeviewDisplay::CLSID, Panelkit::ITreeviewDisplay::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<ITreeviewDisplay>& ITreeviewDisplay::Members() {
    static const com::DispatchTable<ITreeviewDisplay> table{
        com::Method(1, "SetTreeNodeName", &ITreeviewDisplay::SetTreeNodeName),
        com::Method(2, "SetTreeNodeIcon", &ITreeviewDisplay::SetTreeNodeIcon),
        com::Get(3, "ListImages", &ITreeviewDisplay::ListImages),
    };
    return table;
}

}  // namespace Panelkit::abstract
