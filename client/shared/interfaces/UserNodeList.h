#pragma once
// The users and groups of a package.

#include "interfaces/UserNode.h"

#include <cstdint>

namespace ox {

class UserNodeList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{1A2E22E1-C893-11D3-BAA3-00C04F7436F5}");

    virtual int32_t Count() = 0;
    virtual com::Ptr<UserNode> Item(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~UserNodeList() override = default;
};

}  // namespace ox
