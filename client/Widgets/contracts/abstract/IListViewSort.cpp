/*
 * Registers the list-sort contract together with its do-nothing class and defines the contract's
 * late-binding table.
 */
#include "contracts/abstract/IListViewSort.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IListViewSort", IListViewSort::CLSID, Panelkit::IListViewSort::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IListViewSort> face("IListViewSort");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

// Here, outside abstract, the bare name is the interface, so this defines the contract's static
// function; the do-nothing class only forwards to it from Members().
const com::DispatchTable<IListViewSort>& IListViewSort::FaceMembers() {
    static const com::DispatchTable<IListViewSort> table{
        com::Method(1, "DoListViewSort", &IListViewSort::DoListViewSort),
        com::Method(2, "GetDefaultSort", &IListViewSort::GetDefaultSort),
    };
    return table;
}

}  // namespace Panelkit
