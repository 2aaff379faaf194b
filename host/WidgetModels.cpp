/*
 * Finds the tree, the list or the Browse button inside a widget by walking down its child
 * controls. The widget arrives as a bare interface and is first queried for Control; one that is
 * no control ends in the same error as one that lacks the part sought.
 */
#include "host/WidgetModels.h"

#include "controls/CommandButton.h"

#include "com/Error.h"

namespace deskhost {

namespace {

// Searches depth first and starts at the children, so the control passed in is never itself the
// result. A match nested in the first child wins over a second child that matches directly.
template <class T>
com::Ptr<T> FindBelow(const com::Ptr<controls::Control>& control) {
    for (const com::Ptr<controls::Control>& child : control->Children()) {
        if (auto* found = dynamic_cast<T*>(child.Get())) return com::Ptr<T>(found);
        if (com::Ptr<T> deeper = FindBelow<T>(child)) return deeper;
    }
    return {};
}

template <class T>
com::Ptr<T> Require(const com::Ptr<com::Unknown>& widget, std::string_view what) {
    const com::Ptr<controls::Control> control = com::Query<controls::Control>(widget);
    com::Ptr<T> found = control ? FindBelow<T>(control) : com::Ptr<T>();
    // Callers therefore never receive an empty pointer; for a tree the text reads "the widget
    // holds no tree".
    if (!found) throw com::Error::Runtime(com::err::ObjectRequired, "deskhost", "the widget holds no " + std::string(what));
    return found;
}

}  // namespace

void UserBrowse(const com::Ptr<com::Unknown>& itemSelect) {
    const com::Ptr<controls::Control> control = com::Query<controls::Control>(itemSelect);
    const com::Ptr<controls::CommandButton> browse =
        control ? ControlNamed<controls::CommandButton>(control, "btnBrowse") : com::Ptr<controls::CommandButton>();
    if (!browse) throw com::Error::Runtime(com::err::ObjectRequired, "deskhost", "the item selection has no Browse button");
    browse->UserClick();
}

com::Ptr<controls::TreeView> TreeViewOf(const com::Ptr<com::Unknown>& widget) {
    return Require<controls::TreeView>(widget, "tree");
}

com::Ptr<controls::ListView> ListViewOf(const com::Ptr<com::Unknown>& widget) {
    return Require<controls::ListView>(widget, "list");
}

}  // namespace deskhost
