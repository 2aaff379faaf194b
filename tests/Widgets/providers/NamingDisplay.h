#pragma once
// A host's display object for trees and lists: it names each item by a function of its key (for
// server nodes, through CQuorvaneDisplayItem, as a host does) and shows one "Name" column, by
// which a list sorts itself. It sets no icons, so it needs no images.

#include "providers/CQuorvaneDisplayItem.h"

#include "contracts/IListViewSort.h"
#include "contracts/IListviewDisplay.h"
#include "contracts/ITreeviewDisplay.h"

#include "controls/ImageList.h"
#include "controls/ListView.h"
#include "controls/Node.h"

#include <functional>
#include <string>

namespace providers_test {

using NameOf = std::function<std::string(const std::string& key)>;

// The name a CQuorvaneDisplayItem made for the key gives.
inline NameOf NodeNames(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server) {
    return [session, server](const std::string& key) {
        auto item = com::Make<Panelkit::CQuorvaneDisplayItem>();
        item->InitByGUID(session, server, key);
        return item->Name();
    };
}

inline NameOf KeyNames() {
    return [](const std::string& key) { return key; };
}

class NamingDisplay final : public com::Object<NamingDisplay, Panelkit::ITreeviewDisplay, Panelkit::IListviewDisplay,
                                               Panelkit::IListViewSort> {
public:
    explicit NamingDisplay(NameOf nameOf) : m_nameOf(std::move(nameOf)) {}

    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override { pNode->SetText(m_nameOf(pNode->Key())); }
    void SetTreeNodeIcon(com::Ptr<controls::Node>) override {}
    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) override {
        pColumnHeaders->Add(std::nullopt, "Name", "Name", std::nullopt);
    }
    void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) override {
        pListItem->SetText(m_nameOf(pListItem->Key()));
    }
    void SetListItemIcon(com::Ptr<controls::ListItem>, com::Ptr<controls::ColumnHeaders>) override {}
    com::Ptr<controls::ListImages> ListImages() override { return m_images->ListImages(); }
    void DoListViewSort(const std::string&, com::Ptr<com::Collection>&) override {}
    std::string GetDefaultSort() override { return "Name"; }

private:
    NameOf m_nameOf;
    com::Ptr<controls::ImageList> m_images = com::Make<controls::ImageList>();
};

}  // namespace providers_test
