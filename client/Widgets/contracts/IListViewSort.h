#pragma once
// IListViewSort: the host's sort object of a list.

#include "ContractTypes.h"

namespace Panelkit {

class IListViewSort : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{1102FDFB-373B-11D4-9F26-00B0D0285288}");
    static const com::DispatchTable<IListViewSort>& FaceMembers();  // its members, late-bound

    // Given an empty collection: add the item keys in the wanted order, or leave it empty to let
    // the list sort by that column itself.
    virtual void DoListViewSort(const std::string& strColumnHeader, com::Ptr<com::Collection>& pColSortedListitems) = 0;
    virtual std::string GetDefaultSort() = 0;  // key of the column a fresh fill sorts by

protected:
    ~IListViewSort() override = default;
};

}  // namespace Panelkit
