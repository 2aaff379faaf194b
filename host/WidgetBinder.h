#pragma once
// The host's binders of one widget (the tree or the list): actions, context menu and drag and
// drop. A click in the tree shows that container in the list; the list opens a double-clicked
// container itself; a finished label edit renames on the server; a drag carries the dragged key
// as text and a drop onto a container moves the node there. Failures are shown through
// ReportError and never reach the widget.

#include "host/MenuCommands.h"

#include "contracts/IBindContextMenu.h"
#include "contracts/IBindOLEDragDrop.h"
#include "contracts/IBindWidgetAction.h"

#include <optional>
#include <string>

namespace deskhost {

class DeskHost;

class WidgetBinder final : public com::Object<WidgetBinder, Panelkit::IBindWidgetAction, Panelkit::IBindContextMenu,
                                              Panelkit::IBindOLEDragDrop> {
public:
    WidgetBinder(DeskHost& host, Side side) : m_host(host), m_side(side) {}

    // IBindWidgetAction.
    void Click(const std::string& strKey) override;
    bool DblClick(const std::string& strKey) override;
    void BeforeLabelEdit(const std::string& strKey, int16_t& cancel) override;
    void AfterLabelEdit(int16_t& cancel, const std::string& NewString) override;
    std::string GetToolTipText(const std::string& strKey) override;

    // IBindContextMenu.
    void ShowContextMenu(bool bForItem, int32_t lCookie) override;
    void SetContextMenuItemsState(bool bForItem, int32_t lCookie) override;

    // IBindOLEDragDrop.
    void OLECompleteDrag(int32_t& Effect) override;
    void OLEDragDrop(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                     const std::string& strItemDroppedOnKey) override;
    void OLEDragOver(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                     const std::string& strItemOverKey, int16_t& State, bool bControlIsDragging) override;
    void OLEGiveFeedback(int32_t& Effect, bool& DefaultCursors) override;
    void OLESetData(com::Ptr<controls::DataObject>& Data, int16_t& DataFormat) override;
    void OLEStartDrag(com::Ptr<controls::DataObject>& Data, int32_t& AllowedEffects) override;

    static const com::DispatchTable<WidgetBinder>& Members();

private:
    static std::string DraggedKey(const com::Ptr<controls::DataObject>& data);  // empty when none

    DeskHost& m_host;  // the host outlives its widgets, which release their binders in UnInit
    Side m_side;
    std::string m_editKey;             // the item being renamed in place
    std::optional<MenuState> m_menu;   // left by SetContextMenuItemsState for ShowContextMenu
};

}  // namespace deskhost
