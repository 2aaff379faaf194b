#pragma once
// The named properties of a node.

#include "interfaces/Property.h"

#include <cstdint>
#include <string>

namespace ox {

class PropertyList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB85F-4A50-11D1-9945-00A024E64816}");

    virtual int32_t Count() = 0;
    virtual int32_t IndexOf(const std::string& name) = 0;  // negative when absent
    virtual com::Ptr<Property> Item(int32_t index) = 0;     // 0-based; out of range fails with 9

protected:
    ~PropertyList() override = default;
};

}  // namespace ox
