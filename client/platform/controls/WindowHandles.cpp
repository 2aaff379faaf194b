#include "controls/WindowHandles.h"

#include <atomic>

namespace controls {

namespace {
std::atomic<int32_t> g_lastHandle{0x10000};
std::atomic<int64_t> g_front{0};
std::atomic<int64_t> g_back{0};
}  // namespace

// Handles step by 4, as window handles do, so none is 0.
int32_t NewWindowHandle() { return g_lastHandle.fetch_add(4) + 4; }

int64_t NextFrontIndex() { return g_front.fetch_add(1) + 1; }

int64_t NextBackIndex() { return g_back.fetch_sub(1) - 1; }

}  // namespace controls
