/*
 * Keeps the current drag in one process-wide record that source and target controls both work on.
 * OLEDrag fills it and raises the source's start event, the User calls raise events on the target,
 * and Finish empties it and tells the source the outcome. Handlers may end the drag from inside an
 * event, so the record is looked at again after raising one.
 */
#include "controls/OleDrag.h"

#include <utility>

namespace controls {

namespace {
struct CurrentDrag {
    OleDrag* source = nullptr;
    com::Ptr<DataObject> data;
    int32_t allowedEffects = drop::None;
};
CurrentDrag g_drag;  // one per process: the library is shared
}  // namespace

OleDrag::~OleDrag() {
    if (g_drag.source == this) g_drag = {};
}

bool OleDrag::DragInProgress() { return g_drag.source != nullptr; }

void OleDrag::OLEDrag() {
    if (DragInProgress()) UserCancelDrag();
    com::Ptr<DataObject> data = com::Make<DataObject>();
    data->SetRenderer([this](DataObject& self, int16_t format) { OLESetData(com::Ptr<DataObject>(&self), format); });
    int32_t allowed = drop::Copy | drop::Move;
    g_drag = {this, data, allowed};
    OLEStartDrag(data, allowed);
    // Without this check, the allowed effects would be written into an emptied record or into
    // another control's drag.
    if (g_drag.source != this) return;  // a handler ended it
    g_drag.allowedEffects = allowed;
    if (allowed == drop::None) Finish(drop::None);
}

void OleDrag::UserDragOver(float x, float y, int16_t button, int16_t shift, int16_t state) {
    if (!DragInProgress() || m_dropMode == 0) return;
    int32_t effect = g_drag.allowedEffects;
    OLEDragOver(g_drag.data, effect, button, shift, x, y, state);
    if (!g_drag.source) return;
    bool defaultCursors = true;
    // The mask keeps a target from widening the offer: with Copy (1) allowed, an answer of 3 gives
    // 1.
    g_drag.source->OLEGiveFeedback(effect & g_drag.allowedEffects, defaultCursors);
}

void OleDrag::UserDragDrop(float x, float y, int16_t button, int16_t shift) {
    if (!DragInProgress() || m_dropMode == 0) return;
    int32_t effect = g_drag.allowedEffects;
    // This copy keeps the data for the handler even if it cancels the drag, which empties the
    // record.
    const com::Ptr<DataObject> data = g_drag.data;
    OLEDragDrop(data, effect, button, shift, x, y);
    // If the handler cancelled the drag, Finish meets an empty record and raises no second
    // OLECompleteDrag.
    Finish(effect & g_drag.allowedEffects);
}

void OleDrag::UserCancelDrag() {
    if (DragInProgress()) Finish(drop::None);
}

void OleDrag::Finish(int32_t effect) {
    // The record is emptied before OLECompleteDrag is raised, so a handler sees no drag in
    // progress and can start the next one.
    const CurrentDrag ended = std::exchange(g_drag, {});
    if (ended.data) ended.data->SetRenderer({});
    if (ended.source) ended.source->OLECompleteDrag(effect);
}

}  // namespace controls
