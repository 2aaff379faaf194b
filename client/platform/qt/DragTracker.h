#pragma once
// The OLE drag between views. When a view's user event starts a control's drag (OleDrag), the
// view keeps the mouse and reports every move and the release here; the tracker hands them to the
// drop target under the pointer as the controls' drag-over (with enter and leave) and drop, and a
// release over no target, or Esc, cancels the drag.

#include <QPoint>

#include <cstdint>

namespace qtfront {

// A view that takes drops (its control decides, by its OLEDropMode); positions are global.
class DropTarget {
public:
    virtual void DragOverAt(QPoint global, int16_t button, int16_t shift, int16_t state) = 0;
    virtual void DropAt(QPoint global, int16_t button, int16_t shift) = 0;

protected:
    ~DropTarget() = default;
};

class DragTracker {
public:
    static void Move(QPoint global, int16_t button, int16_t shift);
    static void Drop(QPoint global, int16_t button, int16_t shift);
    static void Cancel();
};

}  // namespace qtfront
