#pragma once
// PressedNode: the tree node under the person's last mouse press, with the keys of its ancestors
// as they were then. The tree widget refreshes from the node it saw pressed; once that node has
// left the tree (deleted, or moved below a branch not read yet) the widget cannot, so the host
// presses the nearest of those ancestors still shown instead, and refreshes from there.

#include "controls/Connections.h"
#include "controls/TreeView.h"

#include <string>
#include <vector>

namespace deskhost {

class PressedNode {
public:
    explicit PressedNode(controls::TreeView& tree);  // the tree outlives this object

    // The node to press before a refresh: nothing while the pressed node is still in the tree or
    // the press hit no node; else the nearest remembered ancestor still shown, or the first
    // top-level node when none is.
    com::Ptr<controls::Node> Replacement() const;

private:
    void OnPress(float x, float y);

    controls::TreeView& m_tree;
    std::vector<std::string> m_keys;  // the pressed node, then its ancestors up to the top
    controls::Connections m_connections;
};

}  // namespace deskhost
