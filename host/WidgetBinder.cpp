/*
 * Translates what a widget reports about clicks, label edits, menus and drags into calls on the
 * host. Two exchanges span several calls and keep state between them: BeforeLabelEdit stores the
 * key that AfterLabelEdit renames, and SetContextMenuItemsState prepares the menu that
 * ShowContextMenu then shows. A drag keeps no state here, since its key travels in the data object
 * from OLEStartDrag to the drop.
 */
#include "host/WidgetBinder.h"

#include "host/DeskHost.h"

#include "controls/DataObject.h"
#include "controls/OleDrag.h"

namespace deskhost {

namespace {
constexpr int16_t kTextFormat = 1;  // vbCFText
}  // namespace

void WidgetBinder::Click(const std::string& strKey) {
    // A click in the list has no effect here; only the tree side chooses the container.
    if (m_side == Side::Tree) m_host.ShowContainer(strKey);
}

bool WidgetBinder::DblClick(const std::string&) { return true; }

// The server root has no name of its own to change.
void WidgetBinder::BeforeLabelEdit(const std::string& strKey, int16_t& cancel) {
    // AfterLabelEdit is not told which item was edited, so the key is kept here; an empty key
    // marks an edit that was refused.
    m_editKey = strKey == m_host.RootKey() ? std::string() : strKey;
    if (m_editKey.empty()) cancel = com::Variant::True;
}

void WidgetBinder::AfterLabelEdit(int16_t& cancel, const std::string& NewString) {
    // An edit already cancelled, or one refused at its start, never reaches the server.
    if (cancel != 0 || m_editKey.empty()) return;
    // When the rename does not succeed, cancel tells the widget to turn down the new text.
    if (!m_host.Operations().Rename(m_editKey, NewString)) cancel = com::Variant::True;
}

std::string WidgetBinder::GetToolTipText(const std::string&) { return {}; }

void WidgetBinder::SetContextMenuItemsState(bool bForItem, int32_t) { m_menu = m_host.MenuFor(m_side, bForItem); }

void WidgetBinder::ShowContextMenu(bool, int32_t) {
    if (!m_menu) return;
    const MenuState state = *m_menu;
    // The menu is taken out before it is shown, so each prepared menu is shown once, and a request
    // without a new preparation does nothing.
    m_menu.reset();
    m_host.ShowMenu(state);
}

void WidgetBinder::OLEStartDrag(com::Ptr<controls::DataObject>& Data, int32_t& AllowedEffects) {
    const std::string key = m_host.CurrentKey(m_side);
    // With nothing current, or with the server root, no effect is allowed and no data is set.
    if (key.empty() || key == m_host.RootKey()) {
        AllowedEffects = controls::drop::None;
        return;
    }
    Data->SetData(com::Variant(key), kTextFormat);
    AllowedEffects = controls::drop::Move;
}

void WidgetBinder::OLEDragOver(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t&, int16_t&,
                               const std::string& strItemOverKey, int16_t&, bool) {
    Effect = m_host.CanDrop(DraggedKey(Data), strItemOverKey) ? controls::drop::Move : controls::drop::None;
}

void WidgetBinder::OLEDragDrop(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t&, int16_t&,
                               const std::string& strItemDroppedOnKey) {
    const std::string dragged = DraggedKey(Data);
    // CanDrop is asked again at the drop, and Move runs only if it agrees. The effect reports a
    // move only when both succeed.
    const bool moved = m_host.CanDrop(dragged, strItemDroppedOnKey) &&
                       m_host.Operations().Move(dragged, strItemDroppedOnKey);
    Effect = moved ? controls::drop::Move : controls::drop::None;
}

void WidgetBinder::OLECompleteDrag(int32_t&) {}
void WidgetBinder::OLEGiveFeedback(int32_t&, bool&) {}
void WidgetBinder::OLESetData(com::Ptr<controls::DataObject>&, int16_t&) {}

std::string WidgetBinder::DraggedKey(const com::Ptr<controls::DataObject>& data) {
    // Data without text, such as files dragged in from elsewhere, gives an empty key, which is
    // passed to CanDrop like any other.
    if (!data || !data->GetFormat(kTextFormat)) return {};
    return data->GetData(kTextFormat).ToString();
}

const com::DispatchTable<WidgetBinder>& WidgetBinder::Members() {
    static const com::DispatchTable<WidgetBinder> table{
        com::Method(1, "Click", &WidgetBinder::Click),
        com::Method(2, "DblClick", &WidgetBinder::DblClick),
        com::Method(3, "BeforeLabelEdit", &WidgetBinder::BeforeLabelEdit),
        com::Method(4, "AfterLabelEdit", &WidgetBinder::AfterLabelEdit),
        com::Method(5, "GetToolTipText", &WidgetBinder::GetToolTipText),
        com::Method(6, "ShowContextMenu", &WidgetBinder::ShowContextMenu),
        com::Method(7, "SetContextMenuItemsState", &WidgetBinder::SetContextMenuItemsState),
        com::Method(8, "OLECompleteDrag", &WidgetBinder::OLECompleteDrag),
        com::Method(9, "OLEDragDrop", &WidgetBinder::OLEDragDrop),
        com::Method(10, "OLEDragOver", &WidgetBinder::OLEDragOver),
        com::Method(11, "OLEGiveFeedback", &WidgetBinder::OLEGiveFeedback),
        com::Method(12, "OLESetData", &WidgetBinder::OLESetData),
        com::Method(13, "OLEStartDrag", &WidgetBinder::OLEStartDrag),
    };
    return table;
}

}  // namespace deskhost
