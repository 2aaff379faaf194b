#pragma once
// The root of every object: intrusive reference counting and interface queries by identifier.
// Interfaces derive virtually from Unknown, so an object with several faces has one identity and
// one count whichever face it is reached through.

#include "Guid.h"

#include <atomic>
#include <cstdint>

namespace com {

inline constexpr Guid IID_IUnknown = Guid::Literal("{00000000-0000-0000-C000-000000000046}");

class Unknown {
public:
    static constexpr Guid IID = IID_IUnknown;

    Unknown();
    Unknown(const Unknown&) = delete;
    Unknown& operator=(const Unknown&) = delete;

    uint32_t AddRef() noexcept;
    uint32_t Release() noexcept;  // destroys the object when the last reference goes
    uint32_t RefCount() const noexcept { return m_refs.load(std::memory_order_relaxed); }

    // True when the object answers the interface; IUnknown is always answered.
    virtual bool Supports(const Guid& iid) const;
    // A face the object answers through another object (a proxy's face in another process's
    // object): a new object holding one reference, which the caller takes over, or null. Query
    // asks it when the object supports a face it is not itself.
    virtual Unknown* TearOff(const Guid& iid);

    // Objects alive right now, across every library; tests use it to prove releases.
    static int64_t LiveObjects() noexcept;

protected:
    virtual ~Unknown();

private:
    std::atomic<uint32_t> m_refs{0};
};

}  // namespace com
