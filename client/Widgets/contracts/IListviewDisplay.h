#pragma once
// IListviewDisplay: the host's display object of a list; it makes the columns and fills each row.

#include "ContractTypes.h"

namespace Panelkit {

class IListviewDisplay : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513E9E-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IListviewDisplay>& FaceMembers();  // its members, late-bound

    virtual void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) = 0;  // once, at Init
    virtual void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem,
                                    com::Ptr<controls::ColumnHeaders> pColumnHeaders) = 0;
    virtual void SetListItemIcon(com::Ptr<controls::ListItem> pListItem,
                                 com::Ptr<controls::ColumnHeaders> pColumnHeaders) = 0;
    virtual com::Ptr<controls::ListImages> ListImages() = 0;  // copied by the list at Init

protected:
    ~IListviewDisplay() override = default;
};

}  // namespace Panelkit
