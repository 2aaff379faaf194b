#pragma once
// The sort object of the package's users: the one column is text, which the list sorts itself.

#include "contracts/IListViewSort.h"

namespace deskhost {

class PackageUserSort final : public com::Object<PackageUserSort, Panelkit::IListViewSort> {
public:
    static constexpr std::string_view kColumn = "Account";

    void DoListViewSort(const std::string&, com::Ptr<com::Collection>&) override {}
    std::string GetDefaultSort() override { return std::string(kColumn); }

    static const com::DispatchTable<PackageUserSort>& Members();
};

}  // namespace deskhost
