#pragma once
// One named property of a node.

#include "com/Dispatch.h"

#include <string>

namespace ox {

class Property : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB85E-4A50-11D1-9945-00A024E64816}");

    virtual std::string Name() = 0;
    virtual std::string Value() = 0;

protected:
    ~Property() override = default;
};

}  // namespace ox
