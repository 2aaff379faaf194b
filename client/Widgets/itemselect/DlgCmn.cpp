/*
 * Brings a node into view in a tree that is filled branch by branch, by climbing to an ancestor
 * already shown and filling downwards from it.
 */
#include "itemselect/DlgCmn.h"

#include "OxCliCmn/GalleryTree.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/NodeQueries.h"
#include "OxCliCmn/TreePlaceholders.h"

#include "com/TextFold.h"

namespace Panelkit::DlgCmn {

namespace {
constexpr int32_t kNoExtraTypes = 0;

// Recursive: with B shown and its child C not, the call for C first calls itself for B, which
// selects and fills B, and then finds C.
bool Reveal(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
            const com::Ptr<controls::TreeView>& tree, const com::Ptr<ox::Node>& node, int32_t rights) {
    if (!node || !tree) return false;
    const std::string parentGuid = node->ParentGuid();
    // Tested before the tree lookup, so a node right below the root gives false even when shown.
    if (com::EqualsNoCase(parentGuid, OxCliCmn::ServerRoot(server)->Guid())) return false;
    const std::string guid = node->Guid();
    if (!OxCliCmn::isInTree(tree, guid)) {
        const com::Ptr<ox::Node> parent = OxCliCmn::FetchNode(session, server, parentGuid, true, true);
        if (!Reveal(session, server, tree, parent, rights)) return false;
    }
    // The node was either shown already or added by the fill of its parent just above.
    const com::Ptr<controls::Node> treeNode = tree->Item(com::Variant(guid));
    treeNode->SetSelected(true);
    tree->SetSelectedItem(treeNode);
    OxCliCmn::ExpandContainerNode(tree, treeNode, server, session, kNoExtraTypes, node->Type(), rights);
    return true;
}
}  // namespace

bool RevealNodeInTree(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<controls::TreeView>& tree, const com::Ptr<ox::Node>& node, int32_t rights) {
    // Ancestors selected or filled before a failure stay that way.
    try {
        return Reveal(session, server, tree, node, rights);
    } catch (const com::Error&) {
        return false;  // revealing is a convenience: the caller selects something else
    }
}

}  // namespace Panelkit::DlgCmn
