#include "contracts/abstract/IListViewSort.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IListViewSort", IListViewSort::CLSID, Panelkit::IListViewSort::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IListViewSort>& IListViewSort::Members() {
    static const com::DispatchTable<IListViewSort> table{
        com::Method(1, "DoListViewSort", &IListViewSort::DoListViewSort),
        com::Method(2, "GetDefaultSort", &IListViewSort::GetDefaultSort),
    };
    return table;
}

}  // namespace Panelkit::abstract
