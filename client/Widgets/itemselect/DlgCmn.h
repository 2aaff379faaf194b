#pragma once
// DlgCmn: what the item-selection dialogs share.

#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/TreeView.h"

#include <cstdint>

namespace Panelkit::DlgCmn {

// Selects the tree node keyed by the node's GUID, first revealing (selecting and filling) the
// ancestors the tree does not show yet, and fills the node's own branch. False, with nothing
// reported, for no node, for a node right below the server root (the climb stops there) and on
// any failure. rights is passed on to the branch fills.
bool RevealNodeInTree(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<controls::TreeView>& tree, const com::Ptr<ox::Node>& node, int32_t rights);

}  // namespace Panelkit::DlgCmn
