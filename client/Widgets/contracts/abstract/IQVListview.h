#pragma once
// The do-nothing class published beside the IQVListview contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IQVListview.h"
#include "controls/ListView.h"
#include "controls/Picture.h"
#include "contracts/IWidget.h"
#include "contracts/IListviewDisplay.h"
#include "contracts/IListViewSort.h"

namespace Panelkit::abstract {

class IQVListview final : public com::Object<IQVListview, Panelkit::IQVListview> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED27-A438-11D3-B861-00C04F59224B}");

    void SetListviewDisplay(com::Ptr<Panelkit::IListviewDisplay> /*display*/) override {}
    std::string CurrentContainerKey() override { return {}; }
    com::Ptr<Panelkit::IWidget> Widget() override { return {}; }
    void SelectAll() override {}
    void ShowShortDetail() override {}
    void ShowFullDetail() override {}
    int32_t Count() override { return {}; }
    com::Ptr<controls::ListItem> ListItems(int32_t /*i*/) override { return {}; }
    void AddNewIconToImagList(int32_t /*i*/, const std::string& /*strKey*/, com::Ptr<controls::IPictureDisp> /*pPicture*/) override {}
    void SetListViewSort(com::Ptr<Panelkit::IListViewSort> /*sort*/) override {}
    bool Sorted() override { return {}; }
    void SetSorted(bool /*sorted*/) override {}
    int32_t SortOrder() override { return {}; }
    void SetSortOrder(int32_t /*order*/) override {}
    void Clear() override {}
    void SetFocus() override {}

    static const com::DispatchTable<Panelkit::IQVListview>& Members() { return Panelkit::IQVListview::FaceMembers(); }
};

}  // namespace Panelkit::abstract
