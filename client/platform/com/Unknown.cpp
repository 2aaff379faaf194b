/*
 * Counts references inside each object and deletes it when the last is released, with a separate
 * counter of live objects. The count starts at zero, so the first owner must call AddRef.
 */
#include "Unknown.h"

namespace com {

namespace {
std::atomic<int64_t> g_liveObjects{0};
}

Unknown::Unknown() { g_liveObjects.fetch_add(1, std::memory_order_relaxed); }

Unknown::~Unknown() { g_liveObjects.fetch_sub(1, std::memory_order_relaxed); }

uint32_t Unknown::AddRef() noexcept { return m_refs.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t Unknown::Release() noexcept {
    // Acquire-release order lets the deleting thread see what other threads wrote before their
    // releases.
    const uint32_t left = m_refs.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

bool Unknown::Supports(const Guid& iid) const { return iid == IID_IUnknown; }

Unknown* Unknown::TearOff(const Guid&) { return nullptr; }

int64_t Unknown::LiveObjects() noexcept { return g_liveObjects.load(std::memory_order_relaxed); }

}  // namespace com
