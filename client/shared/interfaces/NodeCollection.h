#pragma once
// The children of a node, in server order, after the type filter. A node hands out the
// same collection object on every call, so the filter set by one caller holds for the next.

#include "com/Dispatch.h"

#include <cstdint>
#include <string>

namespace ox {

class NodeCollection : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB857-4A50-11D1-9945-00A024E64816}");

    virtual int32_t TypeFilter() = 0;                // NodeTypeMask bits; 0 means no filter
    virtual void SetTypeFilter(int32_t mask) = 0;
    virtual int32_t Count() = 0;
    virtual std::string ItemGuid(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~NodeCollection() override = default;
};

}  // namespace ox
