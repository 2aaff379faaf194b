#pragma once
// IQVListview: the list widget's own contract.

#include "ContractTypes.h"

namespace Panelkit {

class IWidget;
class IListviewDisplay;
class IListViewSort;

class IQVListview : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5DB9ADE8-4A3B-11D4-9F45-00B0D0285288}");
    static const com::DispatchTable<IQVListview>& FaceMembers();  // its members, late-bound

    virtual void SetListviewDisplay(com::Ptr<IListviewDisplay> display) = 0;  // before Init
    virtual std::string CurrentContainerKey() = 0;  // the container last filled
    virtual com::Ptr<IWidget> Widget() = 0;
    virtual void SelectAll() = 0;
    virtual void ShowShortDetail() = 0;  // list view
    virtual void ShowFullDetail() = 0;   // report view, with columns
    virtual int32_t Count() = 0;
    virtual com::Ptr<controls::ListItem> ListItems(int32_t i) = 0;  // 1-based
    virtual void AddNewIconToImagList(int32_t i, const std::string& strKey,
                                      com::Ptr<controls::IPictureDisp> pPicture) = 0;
    virtual void SetListViewSort(com::Ptr<IListViewSort> sort) = 0;  // before the first fill
    virtual bool Sorted() = 0;
    virtual void SetSorted(bool sorted) = 0;
    virtual int32_t SortOrder() = 0;  // 0 ascending, 1 descending
    virtual void SetSortOrder(int32_t order) = 0;
    virtual void Clear() = 0;
    virtual void SetFocus() = 0;

protected:
    ~IQVListview() override = default;
};

}  // namespace Panelkit
