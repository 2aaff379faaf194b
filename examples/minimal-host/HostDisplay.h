#pragma once
// The host's display object for both widgets (each node and row named by its display item) and
// their action binder and sort object, which let every action pass and the list sort by name.

#include <deskclient/Panelkit/contracts/IBindWidgetAction.h>
#include <deskclient/Panelkit/contracts/IListViewSort.h>
#include <deskclient/Panelkit/contracts/IListviewDisplay.h>
#include <deskclient/Panelkit/contracts/ITreeviewDisplay.h>
#include <deskclient/controls/ImageList.h>
#include <deskclient/interfaces/Server.h>
#include <deskclient/interfaces/Session.h>

class HostDisplay final
    : public com::Object<HostDisplay, Panelkit::ITreeviewDisplay, Panelkit::IListviewDisplay, Panelkit::IBindWidgetAction,
                         Panelkit::IListViewSort> {
public:
    HostDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server);

    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override;
    void SetTreeNodeIcon(com::Ptr<controls::Node>) override {}
    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) override;
    void SetListItemIcon(com::Ptr<controls::ListItem>, com::Ptr<controls::ColumnHeaders>) override {}
    com::Ptr<controls::ListImages> ListImages() override { return m_images->ListImages(); }

    void Click(const std::string&) override {}
    bool DblClick(const std::string&) override { return true; }
    void BeforeLabelEdit(const std::string&, int16_t&) override {}
    void AfterLabelEdit(int16_t&, const std::string&) override {}
    std::string GetToolTipText(const std::string&) override { return {}; }

    void DoListViewSort(const std::string&, com::Ptr<com::Collection>&) override {}  // the list sorts itself
    std::string GetDefaultSort() override { return "Name"; }

private:
    std::string NameOf(const std::string& key) const;  // late-bound, through a display item

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<controls::ImageList> m_images = com::Make<controls::ImageList>();
};
