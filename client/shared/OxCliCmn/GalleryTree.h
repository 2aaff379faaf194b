#pragma once
// Trees of the containers of one kind (channels, resource galleries, control galleries, template
// galleries, folders), filled from the server one branch at a time. A tree node made here has the
// server node's GUID as key and its name as text, its type as Tag, sorted children, and the icons
// of ApplyNodeIcon; a container that has children gets the placeholder until it is expanded.
//
// Neither reports: on a failure the session's "CompactRepresentation" goes back to "False" and the
// failure is raised again, with its number and description, from the source "OxCliCmn". Tree
// nodes added before the failure stay.

#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/Node.h"
#include "controls/TreeView.h"

#include <cstdint>

namespace OxCliCmn {

// Adds the first root container of containerType (and with withSecondRoot the second, as its next
// sibling) at the top of the tree, expanded and filled when expand is True.
void FillContainerTree(const com::Ptr<controls::TreeView>& tree, const com::Ptr<ox::Server>& server,
                       const com::Ptr<ox::Session>& session, int32_t containerType, int32_t extraTypes,
                       bool withSecondRoot, int32_t rights, bool expand);
// Fills a branch still holding its placeholder with the node's children of containerType and
// extraTypes; a filled branch reads nothing. A child shown elsewhere in the tree moves here.
void ExpandContainerNode(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode,
                         const com::Ptr<ox::Server>& server, const com::Ptr<ox::Session>& session,
                         int32_t extraTypes, int32_t containerType, int32_t rights);

}  // namespace OxCliCmn
