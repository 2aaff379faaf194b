#pragma once
// An object package (a ".qop" file): nodes carried from one server to another.

#include "interfaces/PackageContents.h"
#include "interfaces/PackageUserData.h"

namespace ox {

class ObjectPackage : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BC38EE13-7041-11D3-BA99-00C04F4D5E2E}");

    virtual com::Ptr<PackageContents> Contents() = 0;
    virtual com::Ptr<PackageUserData> UserData() = 0;

protected:
    ~ObjectPackage() override = default;
};

}  // namespace ox
