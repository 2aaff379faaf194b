#pragma once
// A list of node GUIDs, the answer of a server query.

#include "com/Dispatch.h"

#include <cstdint>
#include <string>

namespace ox {

class GuidList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB860-4A50-11D1-9945-00A024E64816}");

    virtual int32_t Count() = 0;
    virtual std::string Item(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~GuidList() override = default;
};

}  // namespace ox
