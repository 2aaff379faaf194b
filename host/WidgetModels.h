#pragma once
// The control models inside a widget made by ProgID: a widget is a control whose children (and
// theirs) hold the tree or list the person acts on. The host drives them as the person would.

#include "controls/Control.h"
#include "controls/ListView.h"
#include "controls/TreeView.h"

#include <string_view>

namespace deskhost {

// The control of that kind and name below a control (a form's, a user control's), or nothing.
template <class T>
com::Ptr<T> ControlNamed(const com::Ptr<controls::Control>& control, std::string_view name) {
    for (const com::Ptr<controls::Control>& child : control->Children()) {
        if (auto* found = dynamic_cast<T*>(child.Get()); found && child->Name() == name) return com::Ptr<T>(found);
        if (com::Ptr<T> deeper = ControlNamed<T>(child, name)) return deeper;
    }
    return {};
}

// Clicks the Browse button of an item-selection control ("Panelkit.ctlItemSelect") as the person
// would; error 424 when the control has none.
void UserBrowse(const com::Ptr<com::Unknown>& itemSelect);

// The first TreeView / ListView below the widget; error 424 naming the widget when it has none.
com::Ptr<controls::TreeView> TreeViewOf(const com::Ptr<com::Unknown>& widget);
com::Ptr<controls::ListView> ListViewOf(const com::Ptr<com::Unknown>& widget);

}  // namespace deskhost
