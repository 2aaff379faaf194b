#pragma once
// One object carried by a package, with the entries below it.

#include "interfaces/PackageEntryList.h"

#include <cstdint>
#include <string>

namespace ox {

class PackageEntry : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BC38EE10-7041-11D3-BA99-00C04F4D5E2E}");

    virtual std::string Guid() = 0;
    virtual std::string Name() = 0;
    virtual int32_t Kind() = 0;  // the package's kind code of the object
    virtual com::Ptr<PackageEntryList> Children() = 0;

protected:
    ~PackageEntry() override = default;
};

}  // namespace ox
