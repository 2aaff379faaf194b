/*
 * Describes the container list to the list control: its headers, the texts of a row and the row's
 * icon. The control calls in through the dispatch table or the interface, and texts and icons both
 * come from a NodeLook, looked up by the row's key. The order of kListColumns decides header
 * positions, widths and sub-item numbers alike.
 */
#include "host/ListDisplay.h"

#include "host/HostImages.h"
#include "host/ListColumns.h"

#include "contracts/IWidget.h"

namespace deskhost {

ListDisplay::ListDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server)
    : m_look(std::move(session), std::move(server)), m_images(MakeHostImages()) {}

// The host's columns replace whatever columns the list was designed with.
void ListDisplay::SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) {
    pColumnHeaders->Clear();
    for (std::size_t i = 0; i < kListColumns.size(); ++i)
        pColumnHeaders->Add(std::nullopt, std::string(kListColumns[i].key), std::string(kListColumns[i].text), m_widths[i]);
}

std::array<float, kListColumns.size()> ListDisplay::DesignWidths() {
    std::array<float, kListColumns.size()> widths{};
    for (std::size_t i = 0; i < kListColumns.size(); ++i) widths[i] = kListColumns[i].width;
    return widths;
}

void ListDisplay::SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) {
    const com::Ptr<com::Unknown> item = m_look.DisplayItem(pListItem->Key());
    // The first column is the row's own text and sub-items count from 1, so the index in
    // kListColumns is the sub-item number: "WorkflowState" at index 2 goes to sub-item 2.
    pListItem->SetText(NodeLook::Text(item, kListColumns[0].property));
    for (std::size_t i = 1; i < kListColumns.size(); ++i)
        pListItem->SetSubItem(static_cast<int32_t>(i), NodeLook::Text(item, kListColumns[i].property));
}

void ListDisplay::SetListItemIcon(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) {
    const NodeLook::Icon icon = m_look.IconOf(pListItem->Key());
    if (m_list) {
        const com::Ptr<Panelkit::IWidget> widget = m_list->Widget();
        // Both directions are needed: a row whose node has left a recycler must lose the grey look
        // it had.
        icon.grey ? widget->Ghost(pListItem->Key()) : widget->UnGhost(pListItem->Key());
    }
    // This return comes after the greying, so a row without an image is still shown grey or normal
    // as its node requires.
    if (icon.key.empty()) return;
    // A picture made on the way is not among the images the list copied at Init.
    if (m_list && !m_images->Exists(com::Variant(icon.key))) m_list->AddNewIconToImagList(0, icon.key, icon.picture);
    // The icon is set by key, so its picture has to be in the list's images before these two
    // lines.
    pListItem->SetIcon(com::Variant(icon.key));
    pListItem->SetSmallIcon(com::Variant(icon.key));
}

com::Ptr<controls::ListImages> ListDisplay::ListImages() { return m_images->ListImages(); }

const com::DispatchTable<ListDisplay>& ListDisplay::Members() {
    static const com::DispatchTable<ListDisplay> table{
        com::Method(1, "SetListviewColumnHeaders", &ListDisplay::SetListviewColumnHeaders),
        com::Method(2, "SetListItemDisplay", &ListDisplay::SetListItemDisplay),
        com::Method(3, "SetListItemIcon", &ListDisplay::SetListItemIcon),
        com::Get(4, "ListImages", &ListDisplay::ListImages),
    };
    return table;
}

}  // namespace deskhost
