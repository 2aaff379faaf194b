#pragma once
// NameDisplay: a display object for both widgets, the smallest a host needs: nodes and rows named
// by their display item (one "Name" column in the list), no icons; also the widgets' action
// binder, which lets every action pass, and the list's sort object, which leaves sorting to the
// list. The display item is made by ProgID, so the host need not link Panelkit.

#include "contracts/IBindWidgetAction.h"
#include "contracts/IListViewSort.h"
#include "contracts/IListviewDisplay.h"
#include "contracts/ITreeviewDisplay.h"
#include "controls/ImageList.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

namespace hostkit {

class NameDisplay final
    : public com::Object<NameDisplay, Panelkit::ITreeviewDisplay, Panelkit::IListviewDisplay, Panelkit::IBindWidgetAction,
                         Panelkit::IListViewSort> {
public:
    NameDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server);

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
    ~NameDisplay() override = default;
    std::string NameOf(const std::string& key) const;  // late-bound, through a display item

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<controls::ImageList> m_images = com::Make<controls::ImageList>();
};

}  // namespace hostkit
