/*
 * Shows an index tab's captions in a tab bar and each page's controls in a widget of its own, with
 * at most one page visible. A click goes to the control first, and Sync then reads back the page
 * the control settled on. While m_syncing is set, tab changes made by Sync are not taken for
 * clicks.
 */
#include "qt/IndexTabWidget.h"

#include "qt/ControlBinding.h"

#include <QTabBar>

namespace qtfront {

IndexTabWidget::IndexTabWidget(com::Ptr<controls::IndexTab> tab, QWidget* parent)
    : QWidget(parent), m_tab(std::move(tab)), m_bar(new QTabBar(this)) {
    new ControlBinding(*this, m_tab);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int page) {
        // The page is -1 once the bar has no tabs left.
        if (m_syncing || page < 0) return;
        m_tab->UserClickTab(static_cast<int16_t>(page));
        // Needed even if the control refuses the click and reports no change: the bar has already
        // moved and must go back.
        Sync();
    });
    m_connections.Add(m_tab->Changed, [this] { Sync(); });
    Sync();
}

IndexTabWidget::~IndexTabWidget() = default;

void IndexTabWidget::Sync() {
    const bool wasSyncing = std::exchange(m_syncing, true);
    const std::vector<std::string> captions = m_tab->Captions();
    while (m_bar->count() > static_cast<int>(captions.size())) m_bar->removeTab(m_bar->count() - 1);
    for (std::size_t page = 0; page < captions.size(); ++page) {
        const QString caption = QString::fromStdString(captions[page]);
        if (static_cast<int>(page) < m_bar->count()) m_bar->setTabText(static_cast<int>(page), caption);
        else m_bar->addTab(caption);
    }
    // Page widgets are added but not removed: when four captions become two, pages 2 and 3 stay
    // hidden for reuse.
    while (m_pages.size() < captions.size()) {
        auto* page = new QWidget(this);
        m_pages.emplace_back(page, std::make_unique<ChildViews>(*page));
    }
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        const bool exists = page < captions.size();
        if (exists) m_pages[page].second->Sync(m_tab->PageControls(static_cast<int16_t>(page)));
        m_pages[page].first->setVisible(exists && static_cast<int16_t>(page) == m_tab->CurrTab());
    }
    m_bar->setCurrentIndex(m_tab->CurrTab());
    LayOutPages();
    m_syncing = wasSyncing;
}

// Pages lie below the bar; their children are placed in page coordinates, as the control has them.
void IndexTabWidget::LayOutPages() {
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), barHeight);
    for (const auto& [page, views] : m_pages) page->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
}

void IndexTabWidget::resizeEvent(QResizeEvent*) { LayOutPages(); }

}  // namespace qtfront
