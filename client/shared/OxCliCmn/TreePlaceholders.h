#pragma once
// The placeholder of a tree branch not filled yet (one keyless child with empty text and the Tag
// "DUMMY", which makes the tree show the expand button) and the key tests around it.

#include "controls/Node.h"
#include "controls/TreeView.h"

#include <string>
#include <string_view>

namespace OxCliCmn {

inline constexpr std::string_view PlaceholderTag = "DUMMY";

void AddPlaceholderChild(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode);
// False only while the node's one child is the placeholder; a node without children is filled.
bool IsBranchFilled(const com::Ptr<controls::Node>& treeNode);
// Removes the node with that key and its branch; a key not in the tree, or any other failure, is
// ignored.
void RemoveTreeNodeByKey(const com::Ptr<controls::TreeView>& tree, const std::string& key);
// True when a node has that key. A failure other than a missing key is reported (no session) and
// answers False.
bool isInTree(const com::Ptr<controls::TreeView>& tree, const std::string& key);

}  // namespace OxCliCmn
