#pragma once
// The user data an object package carries.

#include "interfaces/UserNodeList.h"

namespace ox {

class PackageUserData : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5EC07170-9609-11D3-BAAB-00C04F4D5E2E}");

    virtual com::Ptr<UserNodeList> Users() = 0;

protected:
    ~PackageUserData() override = default;
};

}  // namespace ox
