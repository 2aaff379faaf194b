/*
 * Keeps a list that pairs each open viewer form with its real window and brings it into line with
 * the open forms on each Sync. Sync runs when called directly and whenever the event dispatcher is
 * about to block.
 */
#include "QtViewerWindows.h"

#include <QAbstractEventDispatcher>

#include <algorithm>

namespace Pageview {

QtViewerWindows::QtViewerWindows() {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sync(); });
}

QtViewerWindows::~QtViewerWindows() = default;

void QtViewerWindows::Sync() {
    const std::vector<com::Ptr<frmPageview>> open = frmPageview::OpenWindows();
    // Erasing an entry destroys its window and releases its reference to the form.
    std::erase_if(m_windows, [&open](const auto& entry) { return std::ranges::find(open, entry.first) == open.end(); });
    for (const com::Ptr<frmPageview>& viewer : open)
        if (!WindowOf(*viewer)) m_windows.emplace_back(viewer, std::make_unique<qtfront::FormWindow>(viewer->Form()));
}

qtfront::FormWindow* QtViewerWindows::WindowOf(const frmPageview& viewer) const {
    // Compares addresses, which is reliable because each entry's reference keeps its form alive,
    // so no new form can reuse the address.
    const auto found = std::ranges::find_if(m_windows, [&viewer](const auto& entry) { return entry.first.Get() == &viewer; });
    return found == m_windows.end() ? nullptr : found->second.get();
}

}  // namespace Pageview
