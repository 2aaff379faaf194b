#pragma once
// The objects of a package, sorted into groups, and every entry by its GUID.

#include "interfaces/PackageEntry.h"
#include "interfaces/PackageEntryList.h"

#include <string>

namespace ox {

class PackageContents : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{D8412353-8330-11D3-BAA5-00C04F4D5E2E}");

    virtual com::Ptr<PackageEntryList> UserRights() = 0;
    virtual com::Ptr<PackageEntryList> Resources() = 0;
    virtual com::Ptr<PackageEntryList> Templates() = 0;
    virtual com::Ptr<PackageEntryList> Pages() = 0;
    virtual com::Ptr<PackageEntryList> Postings() = 0;
    // The entry with that GUID; a key the package does not hold fails with error 5.
    virtual com::Ptr<PackageEntry> Entry(const std::string& key) = 0;

protected:
    ~PackageContents() override = default;
};

}  // namespace ox
