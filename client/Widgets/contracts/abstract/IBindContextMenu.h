#pragma once
// The do-nothing class published beside the IBindContextMenu contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IBindContextMenu.h"

namespace Panelkit::abstract {

class IBindContextMenu final : public com::Object<IBindContextMenu, Panelkit::IBindContextMenu> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED1D-A438-11D3-B861-00C04F59224B}");

    void ShowContextMenu(bool /*bForItem*/, int32_t /*lCookie*/) override {}
    void SetContextMenuItemsState(bool /*bForItem*/, int32_t /*lCookie*/) override {}

    static const com::DispatchTable<Panelkit::IBindContextMenu>& Members() { return Panelkit::IBindContextMenu::FaceMembers(); }
};

}  // namespace Panelkit::abstract
