/*
 * Sets up the single column of the users list and gives each row its key as text. The column takes
 * its name from PackageUserSort, whose default sort returns the same string, so sort and column
 * agree.
 */
#include "host/PackageUserDisplay.h"

#include "host/PackageUserSort.h"

namespace deskhost {

namespace {
constexpr float kAccountWidth = 4000;  // twips
}  // namespace

void PackageUserDisplay::SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) {
    // Emptying the headers first keeps a repeated call from adding the column twice.
    pColumnHeaders->Clear();
    const std::string column(PackageUserSort::kColumn);
    pColumnHeaders->Add(std::nullopt, column, column, kAccountWidth);
}

void PackageUserDisplay::SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) {
    pListItem->SetText(pListItem->Key());
}

const com::DispatchTable<PackageUserDisplay>& PackageUserDisplay::Members() {
    static const com::DispatchTable<PackageUserDisplay> table{
        com::Method(1, "SetListviewColumnHeaders", &PackageUserDisplay::SetListviewColumnHeaders),
        com::Method(2, "SetListItemDisplay", &PackageUserDisplay::SetListItemDisplay),
        com::Method(3, "SetListItemIcon", &PackageUserDisplay::SetListItemIcon),
        com::Get(4, "ListImages", &PackageUserDisplay::ListImages),
    };
    return table;
}

}  // namespace deskhost
