/*
 * Makes a view for each child not met before, then raises the views by ascending Z index, so the
 * highest ends on top.
 */
#include "qt/ChildViews.h"

#include "qt/ViewFactory.h"

#include <algorithm>

namespace qtfront {

void ChildViews::Sync(const std::vector<com::Ptr<controls::Control>>& children) {
    for (const com::Ptr<controls::Control>& child : children)
        if (!m_views.contains(child.Get())) m_views.emplace(child.Get(), CreateView(child, &m_host));
    std::vector<com::Ptr<controls::Control>> byRank = children;
    // Stable, so equal ranks keep their list order: ranks 5, 2, 5 are raised second, first, third.
    std::stable_sort(byRank.begin(), byRank.end(), [](const auto& a, const auto& b) { return a->ZIndex() < b->ZIndex(); });
    for (const com::Ptr<controls::Control>& child : byRank)
        if (QWidget* view = ViewOf(*child)) view->raise();
}

// Also null for a known child whose widget was deleted, as QPointer then clears itself.
QWidget* ChildViews::ViewOf(const controls::Control& child) const {
    const auto found = m_views.find(&child);
    return found == m_views.end() ? nullptr : found->second.data();
}

}  // namespace qtfront
