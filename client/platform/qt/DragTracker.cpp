/*
 * Turns global pointer positions into enter, over, leave and drop calls on the DropTarget widget
 * under the pointer. The hovered widget and the last position are file-wide state, so one drag is
 * tracked at a time. Move updates both, while Drop and Cancel end the drag and forget the hovered
 * widget.
 */
#include "qt/DragTracker.h"

#include "controls/OleDrag.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace qtfront {

namespace {
// Becomes null by itself if the widget is destroyed during the drag, so no Leave reaches a dead
// view.
QPointer<QWidget> g_over;  // the drop target the pointer is over
QPoint g_lastPos;

QWidget* TargetAt(QPoint global) {
    for (QWidget* widget = QApplication::widgetAt(global); widget; widget = widget->parentWidget())
        if (dynamic_cast<DropTarget*>(widget)) return widget;
    return nullptr;
}

DropTarget* AsTarget(QWidget* widget) { return widget ? dynamic_cast<DropTarget*>(widget) : nullptr; }
}  // namespace

void DragTracker::Move(QPoint global, int16_t button, int16_t shift) {
    g_lastPos = global;
    QWidget* target = TargetAt(global);
    if (target != g_over) {
        if (DropTarget* left = AsTarget(g_over)) left->DragOverAt(global, button, shift, controls::drop::Leave);
        g_over = target;
        if (DropTarget* entered = AsTarget(target)) entered->DragOverAt(global, button, shift, controls::drop::Enter);
        // The move that enters a target sends Enter alone; Over starts with the next move.
        return;
    }
    if (DropTarget* over = AsTarget(target)) over->DragOverAt(global, button, shift, controls::drop::Over);
}

void DragTracker::Drop(QPoint global, int16_t button, int16_t shift) {
    g_over = nullptr;
    if (DropTarget* target = AsTarget(TargetAt(global))) target->DropAt(global, button, shift);
    controls::OleDrag::UserCancelDrag();  // no target took it (a drop has already ended it)
}

void DragTracker::Cancel() {
    if (DropTarget* left = AsTarget(g_over)) left->DragOverAt(g_lastPos, 0, 0, controls::drop::Leave);
    g_over = nullptr;
    controls::OleDrag::UserCancelDrag();
}

}  // namespace qtfront
