/*
 * Puts the widget-action contract and its do-nothing class on record at static initialisation, and
 * gives late-bound callers a table of the contract's members by id and name.
 */
#include "contracts/abstract/IBindWidgetAction.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IBindWidgetAction", IBindWidgetAction::CLSID, Panelkit::IBindWidgetAction::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IBindWidgetAction> face("IBindWidgetAction");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IBindWidgetAction>& IBindWidgetAction::FaceMembers() {
    // The compiler checks the member pointer but not the text beside it, so renaming a member
    // means changing both by hand, or late-bound callers keep the old name.
    static const com::DispatchTable<IBindWidgetAction> table{
        com::Method(1, "Click", &IBindWidgetAction::Click),
        com::Method(2, "DblClick", &IBindWidgetAction::DblClick),
        com::Method(3, "BeforeLabelEdit", &IBindWidgetAction::BeforeLabelEdit),
        com::Method(4, "AfterLabelEdit", &IBindWidgetAction::AfterLabelEdit),
        com::Method(5, "GetToolTipText", &IBindWidgetAction::GetToolTipText),
    };
    return table;
}

}  // namespace Panelkit
