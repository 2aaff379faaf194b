#pragma once
// TreeBranchState: what the person had open, selected and scrolled to in one branch of a TreeView,
// by key, so that the branch can be rebuilt (read afresh, or taken out and put back elsewhere) and
// shown again as it was wherever its keys come back. Branches are read again through the caller's
// fill, since only the caller knows where children come from.

#include "controls/TreeView.h"

#include <functional>
#include <string>
#include <vector>

namespace controls {

class TreeBranchState {
public:
    using Fill = std::function<void(const com::Ptr<Node>&)>;  // reads an unread node's children

    // The branch of top, top included.
    static TreeBranchState Of(const TreeView& tree, const Node& top);

    // Below top, the node that holds the branch's key now: every branch that was open, or held an
    // open one, is filled again and the open ones opened, parents first; then the selection and
    // the top row go back to their keys where these are below top. Keys that did not come back
    // are passed over; a failing fill passes on to the caller.
    void Restore(TreeView& tree, const com::Ptr<Node>& top, const Fill& fill) const;

private:
    struct Branch {
        std::string key;
        bool expanded;
    };
    std::vector<Branch> m_branches;           // parents before their children
    std::string m_selected;                   // empty when the selection lies elsewhere
    std::vector<std::string> m_firstVisible;  // the top row, then its ancestors up to top; empty when elsewhere
};

}  // namespace controls
