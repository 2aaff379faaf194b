#pragma once
// The host's display object of the container list: the columns of ListColumns.h (at the widths
// the person left them, once told), each row's texts
// from its display item and its icon as the tree would show the node. A picture made on the way
// (a resource's MIME type) joins the list's image list first.

#include "host/ListColumns.h"
#include "host/NodeLook.h"

#include "contracts/IListviewDisplay.h"
#include "contracts/IQVListview.h"

#include "controls/ImageList.h"
#include "controls/ListView.h"

#include <array>

namespace deskhost {

class ListDisplay final : public com::Object<ListDisplay, Panelkit::IListviewDisplay> {
public:
    ListDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server);

    // The list this object describes, for the pictures it adds; the list releases this object
    // in UnInit, so it is not held.
    void SetList(Panelkit::IQVListview* list) { m_list = list; }
    void SetColumnWidths(const std::array<float, kListColumns.size()>& widths) { m_widths = widths; }  // twips

    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem,
                            com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    void SetListItemIcon(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    com::Ptr<controls::ListImages> ListImages() override;

    static const com::DispatchTable<ListDisplay>& Members();

private:
    NodeLook m_look;
    com::Ptr<controls::ImageList> m_images;
    Panelkit::IQVListview* m_list = nullptr;
    std::array<float, kListColumns.size()> m_widths = DesignWidths();

    static std::array<float, kListColumns.size()> DesignWidths();
};

}  // namespace deskhost
