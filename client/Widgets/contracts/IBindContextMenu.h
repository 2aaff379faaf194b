#pragma once
// IBindContextMenu: the host's context-menu binder. A widget always calls
// SetContextMenuItemsState first and then ShowContextMenu, with the same two arguments.

#include "ContractTypes.h"

namespace Panelkit {

class IBindContextMenu : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EA3-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IBindContextMenu>& FaceMembers();  // its members, late-bound

    virtual void ShowContextMenu(bool bForItem, int32_t lCookie) = 0;  // bForItem: released over an item
    virtual void SetContextMenuItemsState(bool bForItem, int32_t lCookie) = 0;

protected:
    ~IBindContextMenu() override = default;
};

}  // namespace Panelkit
