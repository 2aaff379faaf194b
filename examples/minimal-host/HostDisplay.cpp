/*
 * Turns the key of a tree node or list row into the text shown for it. Both display callbacks pass
 * the key to NameOf, which asks a display item, created by ProgID and given the session and server
 * held since construction.
 */
#include "HostDisplay.h"

#include <deskclient/com/Registry.h>
#include <deskclient/controls/ListView.h>
#include <deskclient/controls/ListItem.h>
#include <deskclient/controls/Node.h>

HostDisplay::HostDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server)
    : m_session(std::move(session)), m_server(std::move(server)) {}

void HostDisplay::SetTreeNodeName(com::Ptr<controls::Node> pNode) { pNode->SetText(NameOf(pNode->Key())); }

void HostDisplay::SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) {
    pColumnHeaders->Add(std::nullopt, "Name", "Name", std::nullopt);
}

void HostDisplay::SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) {
    pListItem->SetText(NameOf(pListItem->Key()));
}

std::string HostDisplay::NameOf(const std::string& key) const {
    // Each call creates its own item, so no name is kept between calls; InitByGUID hands over the
    // key and so comes before Name is read.
    const com::Ptr<com::Unknown> item = com::Registry::Instance().CreateObject("Panelkit.CQuorvaneDisplayItem");
    com::CallMethod(item, "InitByGUID", {com::Variant(m_session), com::Variant(m_server), com::Variant(key)});
    return com::GetProperty(item, "Name").ToString();
}
