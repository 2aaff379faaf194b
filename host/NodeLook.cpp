/*
 * Finds out how a server node looks by letting the shared icon code act on a tree node and reading
 * the result. For the tree, ApplyIcon works on the visible node directly; for other views, IconOf
 * puts a temporary node with the same key into a private scratch tree, applies the icon there and
 * copies out image key, picture and greyness.
 */
#include "host/NodeLook.h"

#include "host/HostImages.h"

#include "OxCliCmn/NodeIcons.h"

#include "controls/SystemColors.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

namespace deskhost {

namespace {
constexpr int32_t kServerRootType = 1;  // Node.Type of the server root
constexpr int32_t kAnyRights = 0;       // no rights asked for: the normal pictures
}  // namespace

NodeLook::NodeLook(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server)
    : m_session(std::move(session)), m_server(std::move(server)), m_scratch(com::Make<controls::TreeView>()) {
    // The scratch tree needs the host's pictures because the icon code works with the image list
    // of the tree it is given.
    m_scratch->SetImageList(MakeHostImages());
}

com::Ptr<com::Unknown> NodeLook::DisplayItem(const std::string& key) const {
    com::Ptr<com::Unknown> item = com::Registry::Instance().CreateObject("Panelkit.CQuorvaneDisplayItem");
    com::CallMethod(item, "InitByGUID", {com::Variant(m_session), com::Variant(m_server), com::Variant(key)});
    return item;
}

std::string NodeLook::Text(const com::Ptr<com::Unknown>& displayItem, std::string_view property) {
    return com::GetProperty(displayItem, property).ToString();
}

// The client-common icons only ever turn the text grey; a node taken out of a recycler is shown
// in window text again.
void NodeLook::ApplyIcon(const com::Ptr<controls::Node>& treeNode) const {
    treeNode->SetForeColor(controls::syscolor::WindowText);
    const com::Ptr<ox::Node> node = m_server->GetNodeByGuid(treeNode->Key(), true);
    // The root is settled here and returns early, so its picture is not replaced by the call
    // below.
    if (node->Type() == kServerRootType) {
        treeNode->SetImage(com::Variant(kServerImage));
        treeNode->SetSelectedImage(com::Variant(kServerImage));
        return;
    }
    // The node's own tree is passed, so a picture made on the way lands in that tree's image list,
    // where IconOf looks for it.
    OxCliCmn::ApplyNodeIcon(m_session, m_server, com::Ptr<controls::TreeView>(treeNode->Tree()), treeNode, node,
                            kAnyRights);
}

NodeLook::Icon NodeLook::IconOf(const std::string& key) const {
    // All calls share the one scratch tree, so it is emptied before use and again afterwards.
    m_scratch->Clear();
    const com::Ptr<controls::Node> node = m_scratch->Add(com::Variant::Missing(), std::nullopt, key, "");
    ApplyIcon(node);
    Icon icon;
    if (!node->Image().IsEmpty()) icon.key = node->Image().ToString();
    icon.grey = node->ForeColor() == controls::syscolor::GrayText;
    // The lookup has to follow ApplyIcon, which may have added the picture. For a node without an
    // image the picture stays null.
    if (const auto made = m_scratch->ImageList()->Find(icon.key)) icon.picture = made->Picture();
    m_scratch->Clear();
    return icon;
}

}  // namespace deskhost
