#pragma once
// IndexTabWidget: the view of an IndexTab: a tab bar over one page of child views per caption,
// the control's current page shown. A tab the person clicks goes to the control, whose Switch
// handlers may refuse it; the bar always shows the control's page.

#include "qt/ChildViews.h"
#include "controls/Connections.h"

#include "controls/IndexTab.h"

#include <QWidget>

#include <memory>

class QTabBar;

namespace qtfront {

class IndexTabWidget final : public QWidget {
public:
    IndexTabWidget(com::Ptr<controls::IndexTab> tab, QWidget* parent = nullptr);
    ~IndexTabWidget() override;

    QTabBar* Bar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Sync();
    void LayOutPages();

    com::Ptr<controls::IndexTab> m_tab;
    QTabBar* m_bar;
    std::vector<std::pair<QWidget*, std::unique_ptr<ChildViews>>> m_pages;
    bool m_syncing = false;
    controls::Connections m_connections;
};

}  // namespace qtfront
