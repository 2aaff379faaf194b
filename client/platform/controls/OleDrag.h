#pragma once
// OleDrag: the OLE drag and drop of a control (manual mode), as source and as target. A drag is
// one per process. OLEDrag starts one with this control as source; headless, it then waits for
// the person: UserDragOver and UserDragDrop on a target control, or UserCancelDrag.

#include "controls/DataObject.h"
#include "controls/Signal.h"

namespace controls {

// Drop effects and drag-over states, numbered as the controls number them.
namespace drop {
inline constexpr int32_t None = 0;
inline constexpr int32_t Copy = 1;
inline constexpr int32_t Move = 2;
inline constexpr int16_t Enter = 0;
inline constexpr int16_t Leave = 1;
inline constexpr int16_t Over = 2;
}  // namespace drop

class OleDrag {
public:
    OleDrag() = default;
    OleDrag(const OleDrag&) = delete;
    OleDrag& operator=(const OleDrag&) = delete;

    int16_t OLEDropMode() const { return m_dropMode; }  // 0 none (default), 1 manual
    void SetOLEDropMode(int16_t mode) { m_dropMode = mode; }

    // Starts a drag from this control: OLEStartDrag fills the data and the allowed effects; a
    // drag with no allowed effect ends at once with OLECompleteDrag(0).
    void OLEDrag();
    // The person moves the current drag over this control / drops it here (manual drop mode only).
    void UserDragOver(float x, float y, int16_t button = 1, int16_t shift = 0, int16_t state = drop::Over);
    void UserDragDrop(float x, float y, int16_t button = 1, int16_t shift = 0);
    static void UserCancelDrag();  // Esc during the drag
    static bool DragInProgress();

    Signal<com::Ptr<DataObject>, int32_t& /*allowedEffects*/> OLEStartDrag;
    Signal<com::Ptr<DataObject>, int16_t /*dataFormat*/> OLESetData;
    Signal<int32_t /*effect*/, bool& /*defaultCursors*/> OLEGiveFeedback;
    Signal<com::Ptr<DataObject>, int32_t& /*effect*/, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/,
           int16_t /*state*/>
        OLEDragOver;
    Signal<com::Ptr<DataObject>, int32_t& /*effect*/, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/>
        OLEDragDrop;
    Signal<int32_t /*effect*/> OLECompleteDrag;

protected:
    ~OleDrag();

private:
    static void Finish(int32_t effect);

    int16_t m_dropMode = 0;
};

}  // namespace controls
