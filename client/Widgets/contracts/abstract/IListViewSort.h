#pragma once
// The do-nothing class published beside the IListViewSort contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IListViewSort.h"
#include "com/Collection.h"

namespace Panelkit::abstract {

class IListViewSort final : public com::Object<IListViewSort, Panelkit::IListViewSort> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{1102FDFC-373B-11D4-9F26-00B0D0285288}");

    void DoListViewSort(const std::string& /*strColumnHeader*/, com::Ptr<com::Collection>& /*pColSortedListitems*/) override {}
    std::string GetDefaultSort() override { return {}; }

    static const com::DispatchTable<Panelkit::IListViewSort>& Members() { return Panelkit::IListViewSort::FaceMembers(); }
};

}  // namespace Panelkit::abstract
