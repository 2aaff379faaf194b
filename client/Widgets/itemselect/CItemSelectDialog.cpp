/*
 * Hands out the dialog's file and server option objects, making each when first asked for, and
 * publishes them with the title and display type for dispatch.
 */
#include "itemselect/CItemSelectDialog.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
// Listed, but only an item-selection control makes one.
const com::ClassRegistration registration({"Panelkit.CItemSelectDialog", CItemSelectDialog::CLSID,
                                           _CItemSelectDialog::IID, kTypeLibrary, false, nullptr});
}  // namespace

// Later calls return the same object, so options set through one call are still there at the next.
com::Ptr<CItemSelectFile> CItemSelectDialog::File() {
    if (!m_file) m_file = com::Make<CItemSelectFile>();
    return m_file;
}

com::Ptr<CItemSelectQuorvane> CItemSelectDialog::Quorvane() {
    if (!m_quorvane) m_quorvane = com::Make<CItemSelectQuorvane>();
    return m_quorvane;
}

const com::DispatchTable<CItemSelectDialog>& CItemSelectDialog::Members() {
    // File and Quorvane have no Let: a caller changes the option objects' properties but cannot
    // swap the objects.
    static const com::DispatchTable<CItemSelectDialog> table{
        com::Get(1, "Title", &CItemSelectDialog::Title),
        com::Let(1, "Title", &CItemSelectDialog::SetTitle),
        com::Get(2, "DisplayType", &CItemSelectDialog::DisplayType),
        com::Let(2, "DisplayType", &CItemSelectDialog::SetDisplayType),
        com::Get(3, "File", &CItemSelectDialog::File),
        com::Get(4, "Quorvane", &CItemSelectDialog::Quorvane),
    };
    return table;
}

}  // namespace Panelkit
