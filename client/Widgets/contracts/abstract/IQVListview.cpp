/*
 * Registers the list widget's contract and its do-nothing class at static initialisation, and
 * defines the late-binding table of the contract's properties and methods.
 */
#include "contracts/abstract/IQVListview.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVListview", IQVListview::CLSID, Panelkit::IQVListview::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IQVListview> face("IQVListview");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IQVListview>& IQVListview::FaceMembers() {
    // Set marks properties that take an object, Let those that take a plain value; ListviewDisplay
    // and ListViewSort have no Get, so a host cannot read them back here. Sorted uses id 11 for
    // both read and write, and SortOrder uses 13, which leaves 12 and 14 unused. Keep the ids
    // stable, because a late-bound caller may hold an id rather than a name.
    static const com::DispatchTable<IQVListview> table{
        com::Set(1, "ListviewDisplay", &IQVListview::SetListviewDisplay),
        com::Get(2, "CurrentContainerKey", &IQVListview::CurrentContainerKey),
        com::Get(3, "Widget", &IQVListview::Widget),
        com::Method(4, "SelectAll", &IQVListview::SelectAll),
        com::Method(5, "ShowShortDetail", &IQVListview::ShowShortDetail),
        com::Method(6, "ShowFullDetail", &IQVListview::ShowFullDetail),
        com::Get(7, "Count", &IQVListview::Count),
        com::Get(8, "ListItems", &IQVListview::ListItems),
        com::Method(9, "AddNewIconToImagList", &IQVListview::AddNewIconToImagList),
        com::Set(10, "ListViewSort", &IQVListview::SetListViewSort),
        com::Get(11, "Sorted", &IQVListview::Sorted),
        com::Let(11, "Sorted", &IQVListview::SetSorted),
        com::Get(13, "SortOrder", &IQVListview::SortOrder),
        com::Let(13, "SortOrder", &IQVListview::SetSortOrder),
        com::Method(15, "Clear", &IQVListview::Clear),
        com::Method(16, "SetFocus", &IQVListview::SetFocus),
    };
    return table;
}

}  // namespace Panelkit
