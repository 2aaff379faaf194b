#pragma once
// The Qt view of any control: the widget made for its kind (tree, list, label, text box, button,
// frame, elastic frame, index tab, browser), or for any other control with children (a component's
// user control) a plain container of its children's views. Menus have no view of their own (their
// form puts them in its menu bar): nullptr.

#include "controls/Control.h"

class QWidget;

namespace qtfront {

QWidget* CreateView(const com::Ptr<controls::Control>& control, QWidget* parent);

}  // namespace qtfront
