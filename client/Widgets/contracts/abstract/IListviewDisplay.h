#pragma once
// The do-nothing class published beside the IListviewDisplay contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IListviewDisplay.h"
#include "controls/ImageList.h"
#include "controls/ListView.h"

namespace Panelkit::abstract {

class IListviewDisplay final : public com::Object<IListviewDisplay, Panelkit::IListviewDisplay> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED19-A438-11D3-B861-00C04F59224B}");

    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> /*pColumnHeaders*/) override {}
    void SetListItemDisplay(com::Ptr<controls::ListItem> /*pListItem*/, com::Ptr<controls::ColumnHeaders> /*pColumnHeaders*/) override {}
    void SetListItemIcon(com::Ptr<controls::ListItem> /*pListItem*/, com::Ptr<controls::ColumnHeaders> /*pColumnHeaders*/) override {}
    com::Ptr<controls::ListImages> ListImages() override { return {}; }

    static const com::DispatchTable<Panelkit::IListviewDisplay>& Members() { return Panelkit::IListviewDisplay::FaceMembers(); }
};

}  // namespace Panelkit::abstract
