/*
 * Lists the two sort callbacks by number and name, so the sort object can also be called
 * late-bound.
 */
#include "host/PackageUserSort.h"

#include "com/Collection.h"

namespace deskhost {

const com::DispatchTable<PackageUserSort>& PackageUserSort::Members() {
    static const com::DispatchTable<PackageUserSort> table{
        com::Method(1, "DoListViewSort", &PackageUserSort::DoListViewSort),
        com::Method(2, "GetDefaultSort", &PackageUserSort::GetDefaultSort),
    };
    return table;
}

}  // namespace deskhost
