#pragma once
// The control's accessible name and description on the Qt view that a screen reader reads; Qt
// announces a change, so an unchanged text is not set again.

#include "controls/Control.h"

#include <QWidget>

namespace qtfront {

inline void ApplyAccessibleText(QWidget& view, const controls::Control& control) {
    const QString name = QString::fromStdString(control.AccessibleName());
    const QString description = QString::fromStdString(control.AccessibleDescription());
    if (view.accessibleName() != name) view.setAccessibleName(name);
    if (view.accessibleDescription() != description) view.setAccessibleDescription(description);
}

}  // namespace qtfront
