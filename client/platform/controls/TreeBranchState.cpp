#include "controls/TreeBranchState.h"

#include <algorithm>

namespace controls {

namespace {

bool IsBelow(const Node& top, const com::Ptr<Node>& node) { return TreeView::IsInBranch(node.Get(), top); }

com::Ptr<Node> FindBelow(const TreeView& tree, const Node& top, const std::string& key) {
    com::Ptr<Node> node = tree.Find(key);
    return node && IsBelow(top, node) ? node : nullptr;
}

struct Visited {
    const Node* node;
    int parent;  // index in the visit order; -1 for top
    bool needed;  // open, or holding an open branch
};

}  // namespace

// Depth first without recursion, over the branches that were read (a keyless child is the
// placeholder of one that was not); a closed branch counts only when it holds an open one. Only
// parents before children matters, so no branch is sorted for the walk.
TreeBranchState TreeBranchState::Of(const TreeView& tree, const Node& top) {
    std::vector<Visited> visited;
    std::vector<std::pair<const Node*, int>> pending{{&top, -1}};
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        if (node->Key().empty()) continue;
        const int index = static_cast<int>(visited.size());
        visited.push_back({node, parent, node->Expanded()});
        const std::size_t first = pending.size();
        node->VisitChildrenAsStored([&](const Node& child) { pending.emplace_back(&child, index); });
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());  // first child on top
    }
    for (auto entry = visited.rbegin(); entry != visited.rend(); ++entry)
        if (entry->needed && entry->parent >= 0) visited[static_cast<std::size_t>(entry->parent)].needed = true;
    TreeBranchState state;
    for (const Visited& entry : visited)
        if (entry.needed) state.m_branches.push_back({entry.node->Key(), entry.node->Expanded()});
    if (const com::Ptr<Node> selected = tree.SelectedItem(); selected && IsBelow(top, selected))
        state.m_selected = selected->Key();
    for (com::Ptr<Node> row = tree.FirstVisible(); row && IsBelow(top, row); row = row->Parent())
        state.m_firstVisible.push_back(row->Key());
    return state;
}

void TreeBranchState::Restore(TreeView& tree, const com::Ptr<Node>& top, const Fill& fill) const {
    for (const Branch& branch : m_branches) {
        const com::Ptr<Node> node = FindBelow(tree, *top, branch.key);
        if (!node) continue;
        fill(node);
        if (branch.expanded && node->IsInTree() && node->Children() > 0) node->SetExpanded(true);
    }
    if (!top->IsInTree()) return;
    if (const com::Ptr<Node> selected = m_selected.empty() ? nullptr : FindBelow(tree, *top, m_selected))
        tree.SetSelectedItem(selected);
    for (const std::string& key : m_firstVisible) {
        if (const com::Ptr<Node> row = FindBelow(tree, *top, key)) return tree.SetFirstVisible(row);
    }
}

}  // namespace controls
