#pragma once
// QtViewerWindows: a real window for every open viewer form. The viewer's forms are models that
// a host opens through CWebHosting at any time; whenever the event loop is about to wait, the
// windows follow the open forms: a window for each form shown since, none for a form unloaded.

#include "frmPageview.h"

#include "qt/FormWindow.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace Pageview {

class QtViewerWindows final : public QObject {
public:
    QtViewerWindows();  // made after the QApplication
    ~QtViewerWindows() override;

    void Sync();  // now, without waiting for the event loop
    // The window of an open viewer form, or nullptr.
    qtfront::FormWindow* WindowOf(const frmPageview& viewer) const;

private:
    std::vector<std::pair<com::Ptr<frmPageview>, std::unique_ptr<qtfront::FormWindow>>> m_windows;
};

}  // namespace Pageview
