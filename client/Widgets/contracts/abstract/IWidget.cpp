/*
 * Enters the IWidget contract and its non-creatable class during static initialization, and
 * supplies the dispatch table through which its members are reached by number or name. The
 * do-nothing class returns the same table, so a change here shows in both.
 */
#include "contracts/abstract/IWidget.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IWidget", IWidget::CLSID, Panelkit::IWidget::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IWidget> face("IWidget");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IWidget>& IWidget::FaceMembers() {
    // A property's Set and Get share one number, and the number after such a pair is left out:
    // Populate is 6 both ways and Persist follows at 8, so 7, 9 and 11 are unused. Keep the gaps,
    // since callers bound to a number would reach another member after renumbering. KeyBinding,
    // ContextMenu and OLEDragDrop can only be set here, while Cookie and SelectedItems can only be
    // read.
    static const com::DispatchTable<IWidget> table{
        com::Method(1, "Init", &IWidget::Init),
        com::Method(2, "UnInit", &IWidget::UnInit),
        com::Set(3, "KeyBinding", &IWidget::SetKeyBinding),
        com::Set(4, "ContextMenu", &IWidget::SetContextMenu),
        com::Set(5, "OLEDragDrop", &IWidget::SetOLEDragDrop),
        com::Set(6, "Populate", &IWidget::SetPopulate),
        com::Get(6, "Populate", &IWidget::Populate),
        com::Set(8, "Persist", &IWidget::SetPersist),
        com::Get(8, "Persist", &IWidget::Persist),
        com::Set(10, "BindWidgetAction", &IWidget::SetBindWidgetAction),
        com::Get(10, "BindWidgetAction", &IWidget::BindWidgetAction),
        com::Get(12, "Cookie", &IWidget::Cookie),
        com::Method(13, "PopulateItems", &IWidget::PopulateItems),
        com::Method(14, "Add", &IWidget::Add),
        com::Method(15, "Remove", &IWidget::Remove),
        com::Method(16, "Clear", &IWidget::Clear),
        com::Method(17, "Ghost", &IWidget::Ghost),
        com::Method(18, "DropHighLight", &IWidget::DropHighLight),
        com::Method(19, "UnGhost", &IWidget::UnGhost),
        com::Method(20, "Refresh", &IWidget::Refresh),
        com::Method(21, "RefreshItemDisplay", &IWidget::RefreshItemDisplay),
        com::Get(22, "SelectedItems", &IWidget::SelectedItems),
        com::Method(23, "CreatePersistObject", &IWidget::CreatePersistObject),
        com::Method(24, "SetWidgetSizeUsingRegistry", &IWidget::SetWidgetSizeUsingRegistry),
        com::Method(25, "GetWidgetSizeFromWidget", &IWidget::GetWidgetSizeFromWidget),
        com::Method(26, "DisplayEmptyMsg", &IWidget::DisplayEmptyMsg),
    };
    return table;
}

}  // namespace Panelkit
