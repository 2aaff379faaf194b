#pragma once
// A list of package entries.

#include "com/Dispatch.h"

#include <cstdint>

namespace ox {

class PackageEntry;

class PackageEntryList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BC38EE12-7041-11D3-BA99-00C04F4D5E2E}");

    virtual int32_t Count() = 0;
    virtual com::Ptr<PackageEntry> Item(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~PackageEntryList() override = default;
};

}  // namespace ox
