/*
 * Remembers the keys on the way up from each press, not the nodes, and looks them up again when a
 * replacement is asked for, since the tree may have changed meanwhile.
 */
#include "host/PressedNode.h"

namespace deskhost {

namespace {
bool IsShown(com::Ptr<controls::Node> node) {
    // Starts at the parent: a collapsed node is itself visible as long as everything above it is
    // open.
    for (node = node->Parent(); node; node = node->Parent())
        if (!node->Expanded()) return false;
    return true;
}
}  // namespace

PressedNode::PressedNode(controls::TreeView& tree) : m_tree(tree) {
    m_connections.Add(tree.MouseDown, [this](int16_t, int16_t, float x, float y) { OnPress(x, y); });
}

void PressedNode::OnPress(float x, float y) {
    m_keys.clear();
    for (com::Ptr<controls::Node> node = m_tree.HitTest(x, y); node; node = node->Parent()) m_keys.push_back(node->Key());
}

com::Ptr<controls::Node> PressedNode::Replacement() const {
    if (m_keys.empty() || m_tree.Find(m_keys.front())) return {};
    for (auto key = m_keys.begin() + 1; key != m_keys.end(); ++key)
        if (const com::Ptr<controls::Node> node = m_tree.Find(*key); node && IsShown(node)) return node;
    const std::vector<com::Ptr<controls::Node>> top = m_tree.RootNodes();
    return top.empty() ? com::Ptr<controls::Node>() : top.front();
}

}  // namespace deskhost
