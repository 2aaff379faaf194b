#pragma once
// Screen: the application-wide mouse pointer, one per process (the library is shared).
// MousePointerChanged lets a view follow it and a test record what a long operation showed.

#include "controls/Signal.h"

#include "com/Object.h"

namespace controls {

// Mouse pointers, numbered as the runtime numbers them.
namespace pointer {
inline constexpr int16_t Default = 0;
inline constexpr int16_t Arrow = 1;
inline constexpr int16_t Hourglass = 11;
}  // namespace pointer

class Screen final : public com::Object<Screen> {
public:
    static Screen& Instance();

    int16_t MousePointer() const { return m_pointer; }
    void SetMousePointer(int16_t pointer);

    Signal<int16_t> MousePointerChanged;

    static const com::DispatchTable<Screen>& Members();

private:
    int16_t m_pointer = pointer::Default;
};

}  // namespace controls
