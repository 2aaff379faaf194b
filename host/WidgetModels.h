#pragma once
// The control models inside a widget made by ProgID: a widget is a control whose children (and
// theirs) hold the tree or list the person acts on. The host drives them as the person would.

#include "controls/Control.h"
#include "controls/ListView.h"
#include "controls/TreeView.h"

namespace deskhost {

// The first TreeView / ListView below the widget; error 424 naming the widget when it has none.
com::Ptr<controls::TreeView> TreeViewOf(const com::Ptr<com::Unknown>& widget);
com::Ptr<controls::ListView> ListViewOf(const com::Ptr<com::Unknown>& widget);

}  // namespace deskhost
