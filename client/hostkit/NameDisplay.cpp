/*
 * Names tree nodes and list rows by asking a display item for its Name. Both display methods pass
 * the key to NameOf, which creates a new item for each call, initialises it with the stored
 * session and server, and reads the property late-bound.
 */
#include "hostkit/NameDisplay.h"

#include "com/Registry.h"
#include "controls/ListItem.h"
#include "controls/ListView.h"
#include "controls/Node.h"

namespace hostkit {

NameDisplay::NameDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server)
    : m_session(std::move(session)), m_server(std::move(server)) {}

void NameDisplay::SetTreeNodeName(com::Ptr<controls::Node> pNode) { pNode->SetText(NameOf(pNode->Key())); }

void NameDisplay::SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) {
    pColumnHeaders->Add(std::nullopt, "Name", "Name", std::nullopt);
}

void NameDisplay::SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) {
    pListItem->SetText(NameOf(pListItem->Key()));
}

std::string NameDisplay::NameOf(const std::string& key) const {
    const com::Ptr<com::Unknown> item = com::Registry::Instance().CreateObject("Panelkit.CQuorvaneDisplayItem");
    // Has to precede the read of Name, since it gives the new item its key.
    com::CallMethod(item, "InitByGUID", {com::Variant(m_session), com::Variant(m_server), com::Variant(key)});
    return com::GetProperty(item, "Name").ToString();
}

}  // namespace hostkit
