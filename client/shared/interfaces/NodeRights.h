#pragma once
// The current user's rights on one node.

#include "com/Dispatch.h"

#include <cstdint>

namespace ox {

class NodeRights : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB856-4A50-11D1-9945-00A024E64816}");

    virtual int32_t Mask() = 0;  // rights bits

protected:
    ~NodeRights() override = default;
};

}  // namespace ox
