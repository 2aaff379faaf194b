/*
 * Gives a tree node its text and icon from one NodeLook, which takes over the session and server
 * at construction. The node's key is what finds its display item, and the picture list is made
 * once per object.
 */
#include "host/TreeDisplay.h"

#include "host/HostImages.h"

namespace deskhost {

TreeDisplay::TreeDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server)
    : m_look(std::move(session), std::move(server)), m_images(MakeHostImages()) {}

void TreeDisplay::SetTreeNodeName(com::Ptr<controls::Node> pNode) { pNode->SetText(NodeLook::Text(m_look.DisplayItem(pNode->Key()), "Name")); }

void TreeDisplay::SetTreeNodeIcon(com::Ptr<controls::Node> pNode) { m_look.ApplyIcon(pNode); }

com::Ptr<controls::ListImages> TreeDisplay::ListImages() { return m_images->ListImages(); }

const com::DispatchTable<TreeDisplay>& TreeDisplay::Members() {
    // Built on the first call and then shared by every instance.
    static const com::DispatchTable<TreeDisplay> table{
        com::Method(1, "SetTreeNodeName", &TreeDisplay::SetTreeNodeName),
        com::Method(2, "SetTreeNodeIcon", &TreeDisplay::SetTreeNodeIcon),
        com::Get(3, "ListImages", &TreeDisplay::ListImages),
    };
    return table;
}

}  // namespace deskhost
