/*
 * Shows one list through two stacked Qt views and keeps them and the control in step in both
 * directions. The event filter takes mouse and key events from the views and hands them to the
 * control, whose notifications come back through the model, SyncLook or FollowFirstVisible and
 * change what is seen. Since each side reacts to the other, m_syncing and m_following mark changes
 * made from here so that they are not sent back as the person's. Mouse and key handling flush the
 * model first, because inserts reach it late.
 */
#include "qt/ListViewWidget.h"

#include "qt/AccessibleText.h"
#include "qt/ControlBinding.h"
#include "qt/Input.h"
#include "qt/Look.h"
#include "qt/RowDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTreeView>

#include <array>

namespace qtfront {

using controls::ListItem;
using controls::ListViewStyle;

namespace {

struct IconViewMode {
    ListViewStyle style;
    QListView::ViewMode mode;
    QListView::Flow flow;
};
// Report has no entry because the tree view shows it, so the loop in SyncLook then leaves the icon
// view alone. Small icon and list differ only in flow: lines filled left to right, or columns
// filled top to bottom.
constexpr std::array kIconViewModes{
    IconViewMode{ListViewStyle::Icon, QListView::IconMode, QListView::LeftToRight},
    IconViewMode{ListViewStyle::SmallIcon, QListView::ListMode, QListView::LeftToRight},
    IconViewMode{ListViewStyle::List, QListView::ListMode, QListView::TopToBottom},
};

// Added to a viewport position, this gives the position in the whole content: 5 pixels down in a
// view scrolled by 100 is 105. It holds only where the scroll bar counts pixels.
QPoint ContentOffset(const QAbstractItemView& view) {
    return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()};
}

}  // namespace

ListViewWidget::ListViewWidget(com::Ptr<controls::ListView> list, QWidget* parent)
    : QWidget(parent),
      m_model(new ListModel(list, this)),
      m_report(new QTreeView(this)),
      m_icons(new QListView(this)),
      m_stack(new QStackedLayout(this)) {
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    m_report->setItemsExpandable(false);
    // Per-pixel scrolling makes the bar's value a pixel count, as ModelPoint needs; scrolling per
    // item would make it a row number.
    m_report->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The table takes the control's row height, so that a pixel position converts to the right row
    // in the control.
    m_report->setItemDelegate(new RowDelegate(ToPixels(list->RowHeight()), m_report, m_model));
    m_icons->setItemDelegate(new RowDelegate(0, m_icons, m_model));
    m_report->header()->setSectionsClickable(true);
    m_report->header()->setSectionsMovable(false);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setWrapping(true);
    // One selection model serves both views, so the selection and the current item survive a
    // change of view, and the code below can reach it through m_report whichever view is shown.
    QItemSelectionModel* selection = new QItemSelectionModel(m_model, this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        // setModel gives the view a selection model of its own, so the shared one must be set
        // after it.
        view->setModel(m_model);
        view->setSelectionModel(selection);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::EditKeyPressed);
        // Both need the filter: Qt sends key and focus events to the view, but mouse events to its
        // viewport.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        m_stack->addWidget(view);
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, &ListViewWidget::ReportFirstVisible);
    }
    m_stack->setContentsMargins(0, 0, 0, 0);
    connect(m_model, &ListModel::ItemStateChanged, this, [this](const QModelIndex& index) {
        // Queued, so the item's state is read after the change that raised the signal is complete.
        // The persistent index follows its row meanwhile, or turns invalid if the row goes, and
        // SyncState then does nothing.
        QMetaObject::invokeMethod(this, [this, persistent = QPersistentModelIndex(index)] { SyncState(persistent); },
                                  Qt::QueuedConnection);
    });
    connect(m_model, &ListModel::ColumnsChanged, this, [this] { SyncColumns(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { SyncAllStates(); });
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { OnViewSelection(); });
    connect(m_report->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < List()->ColumnCount()) List()->UserColumnClick(List()->Column(com::Variant(int32_t{section + 1})));
    });
    connect(m_report->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Without the m_syncing test, a width set by SyncColumns would be converted to pixels and
        // back and then written over the control's own value.
        if (!m_syncing && section < List()->ColumnCount())
            List()->Column(com::Variant(int32_t{section + 1}))->SetWidth(ToTwips(size));
    });
    // Rows before the top row come and go, and sorts move it, without moving it off the top.
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, changed, this, &ListViewWidget::FollowFirstVisible);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &ListViewWidget::FollowFirstVisible);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListViewWidget::FollowFirstVisible);
    new ControlBinding(*this, list);
    m_connections.Add(list->Changed, [this] { SyncLook(); });
    m_connections.Add(list->FirstVisibleChanged, [this] { FollowFirstVisible(); });
    // The connections report only later changes, so the state the control already has is read here
    // once.
    SyncColumns();
    SyncLook();
    SyncAllStates();
}

// Visiting only selected items is enough: the selection model is new or has just been cleared by
// the model's reset, so nothing needs deselecting.
void ListViewWidget::SyncAllStates() {
    for (const com::Ptr<ListItem>& item : List()->Items())
        if (item->Selected()) SyncState(m_model->IndexOf(item.Get()));
}

ListViewWidget::~ListViewWidget() = default;

QAbstractItemView* ListViewWidget::CurrentView() const {
    return List()->View() == ListViewStyle::Report ? static_cast<QAbstractItemView*>(m_report) : m_icons;
}

ListItem* ListViewWidget::ItemAt(QPoint viewportPos) const {
    return m_model->ItemOf(CurrentView()->indexAt(viewportPos));
}

// The control lays its items out in rows of RowHeight, below one header row in report view. The
// report table has the same rows, so its pixels convert straight to twips; the icon and list views
// place items otherwise, so there the point is the control's own point of the item under the
// pointer, or below the last row when there is none.
TwipsPoint ListViewWidget::ModelPoint(QPoint viewportPos) const {
    const controls::ListView& list = *List();
    if (list.View() == ListViewStyle::Report) {
        TwipsPoint point = ToTwips(viewportPos + ContentOffset(*m_report));
        // Qt keeps the header outside the viewport, while the control counts it as one row. With
        // rows of 300 twips, a point 40 twips into the content becomes y = 340, inside the first
        // item's row.
        point.y += list.RowHeight();
        return point;
    }
    if (ListItem* item = ItemAt(viewportPos)) {
        const auto [x, y] = list.PointOf(com::Ptr<ListItem>(item));
        return {x, y};
    }
    // Half a row past the end: four items of 300 twips end at 1200, and this gives 4.5 * 300 =
    // 1350.
    return {ToTwips(viewportPos.x()), (static_cast<float>(list.Count()) + 0.5f) * list.RowHeight()};
}

QRect ListViewWidget::RectOf(const ListItem& item) {
    m_model->Flush();
    // Lets queued layout work finish before the rectangle is read. Other handlers can run here
    // too, so a caller must not assume that the list is unchanged afterwards. An item without a
    // row gives an empty rectangle.
    QCoreApplication::processEvents();
    QAbstractItemView* view = CurrentView();
    return view->visualRect(m_model->IndexOf(&item));
}

void ListViewWidget::SyncState(const QModelIndex& index) {
    ListItem* item = m_model->ItemOf(index);
    if (!item || !item->IsInList()) return;
    // The old value is put back at the end, not false, so a nested call cannot lift the guard of
    // an outer one.
    const bool wasSyncing = std::exchange(m_syncing, true);
    QItemSelectionModel* selection = m_report->selectionModel();
    const auto rows = QItemSelectionModel::Rows;
    if (item->Selected() != selection->isSelected(index))
        selection->select(index, (item->Selected() ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | rows);
    if (List()->SelectedItem().Get() == item && selection->currentIndex() != index)
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_syncing = wasSyncing;
}

// Only the keyboard changes the views' selection on its own (mouse presses go to the control).
void ListViewWidget::OnViewSelection() {
    if (m_syncing) return;
    const bool wasSyncing = std::exchange(m_syncing, true);
    QItemSelectionModel* selection = m_report->selectionModel();
    // Compares every item, since one Shift step can change many rows, and writes only the
    // differences. An item without a row counts as unselected, so the rows must be current; OnKey
    // flushes before it leaves a key to the view.
    for (const com::Ptr<ListItem>& item : List()->Items()) {
        const bool selected = selection->isSelected(m_model->IndexOf(item.Get()));
        if (selected != item->Selected()) item->SetSelected(selected);
    }
    if (ListItem* current = m_model->ItemOf(selection->currentIndex())) List()->SetSelectedItem(com::Ptr<ListItem>(current));
    m_syncing = wasSyncing;
}

void ListViewWidget::SyncColumns() {
    const controls::ListView& list = *List();
    const bool wasSyncing = std::exchange(m_syncing, true);
    QHeaderView* header = m_report->header();
    for (const com::Ptr<controls::ColumnHeader>& column : list.Columns())
        header->resizeSection(column->Index() - 1, ToPixels(column->Width()));
    header->setSortIndicatorShown(list.Sorted());
    header->setSortIndicator(list.SortKey(), list.SortOrder() == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_syncing = wasSyncing;
}

void ListViewWidget::FollowFirstVisible() {
    // The first request sets the flag and queues one scroll; later ones return until it has run,
    // so a burst of inserts scrolls once. While m_following is set, the flag is left untouched.
    if (m_following || std::exchange(m_followPending, true)) return;
    QMetaObject::invokeMethod(this, &ListViewWidget::ScrollToFirstVisible, Qt::QueuedConnection);
}

void ListViewWidget::ScrollToFirstVisible() {
    // Cleared before the early return, or a list without a top row would block later requests.
    m_followPending = false;
    const com::Ptr<ListItem> top = List()->FirstVisible();
    if (!top) return;
    const bool wasFollowing = std::exchange(m_following, true);
    // The top item may still be waiting for its row. Rows inserted by this flush call
    // FollowFirstVisible, which m_following keeps from queuing another scroll.
    m_model->Flush();
    if (const QModelIndex index = m_model->IndexOf(top.Get()); index.isValid())
        CurrentView()->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_following = wasFollowing;
}

// Only where the person scrolled: not while the view follows the control or is about to.
void ListViewWidget::ReportFirstVisible() {
    if (m_following || m_followPending) return;
    // A point just inside the corner finds the top item. If it falls between icons there is no
    // item, and the control keeps its old top row.
    ListItem* top = ItemAt(QPoint(1, 1));
    if (!top || !top->IsInList()) return;
    const bool wasFollowing = std::exchange(m_following, true);  // the view is there already
    List()->SetFirstVisible(com::Ptr<ListItem>(top));
    m_following = wasFollowing;
}

void ListViewWidget::SyncLook() {
    const controls::ListView& list = *List();
    setFont(ToQFont(*list.Font()));
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)})
        ApplyAccessibleText(*view, list);
    m_stack->setCurrentWidget(CurrentView());
    for (const IconViewMode& mode : kIconViewModes) {
        if (mode.style != list.View()) continue;
        // setViewMode can choose a flow and wrapping of its own, so both are set after it.
        m_icons->setViewMode(mode.mode);
        m_icons->setFlow(mode.flow);
        m_icons->setWrapping(true);
    }
    if (list.Icons() != m_watchedIcons || list.SmallIcons() != m_watchedSmallIcons) {
        m_watchedIcons = list.Icons();
        m_watchedSmallIcons = list.SmallIcons();
        // Old connections go first, so that an image list no longer in use stops repainting this
        // view.
        m_imageConnections.DisconnectAll();
        for (const com::Ptr<controls::ImageList>& images : {m_watchedIcons, m_watchedSmallIcons})
            if (images) m_imageConnections.Add(images->Changed, [this] { CurrentView()->viewport()->update(); });
    }
    // Only the icon view uses the large images. With no image list, the previous icon size stays.
    const com::Ptr<controls::ImageList>& shown = list.View() == ListViewStyle::Icon ? m_watchedIcons : m_watchedSmallIcons;
    if (shown) m_icons->setIconSize(QSize(shown->ImageWidth(), shown->ImageHeight()));
    if (m_watchedSmallIcons) m_report->setIconSize(QSize(m_watchedSmallIcons->ImageWidth(), m_watchedSmallIcons->ImageHeight()));
    CurrentView()->viewport()->update();
}

bool ListViewWidget::eventFilter(QObject* watched, QEvent* event) {
    const bool onViewport = watched == m_report->viewport() || watched == m_icons->viewport();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // OnMouse consumes each of these, so Qt's own click selection never runs and the
            // control decides what a press selects.
            return onViewport && OnMouse(static_cast<QMouseEvent&>(*event));
        // Keys typed into a rename belong to its editor, not to the list.
        case QEvent::KeyPress: return watched == QApplication::focusWidget() && OnKey(static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
            if (!onViewport) List()->UserFocus();
            return false;
        case QEvent::FocusOut:
            if (!onViewport) List()->UserLeave();
            return false;
        default: return false;
    }
}

bool ListViewWidget::OnMouse(QMouseEvent& event) {
    m_model->Flush();
    controls::ListView& list = *List();
    const TwipsPoint point = ModelPoint(event.position().toPoint());
    const int16_t shift = ShiftOf(event.modifiers());
    const QPoint global = event.globalPosition().toPoint();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            // The focus moves before the press is passed on, so when the list gains it, the
            // control hears UserFocus ahead of UserMouseDown.
            CurrentView()->setFocus(Qt::MouseFocusReason);
            list.UserMouseDown(ButtonsOf(event.button()), shift, point.x, point.y);
            break;
        case QEvent::MouseMove: {
            if (m_dragging) {
                // A move has no single button, so the held buttons() are sent. On release the
                // button has already left that set, so button() is used there.
                DragTracker::Move(global, ButtonsOf(event.buttons()), shift);
                break;
            }
            const bool dragBefore = controls::OleDrag::DragInProgress();
            list.UserMouseMove(ButtonsOf(event.buttons()), shift, point.x, point.y);
            // The drag is this view's only if none was running before the move and one is running
            // after it. Later moves then go to the tracker instead of the control.
            m_dragging = !dragBefore && controls::OleDrag::DragInProgress();
            break;
        }
        case QEvent::MouseButtonRelease:
            if (std::exchange(m_swallowRelease, false)) break;
            // The flag is cleared before Drop runs, so code called from the drop no longer sees
            // this view as dragging.
            if (std::exchange(m_dragging, false)) DragTracker::Drop(global, ButtonsOf(event.button()), shift);
            else list.UserMouseUp(ButtonsOf(event.button()), shift, point.x, point.y);
            break;
        default:  // the second press of a double click; the first came as a click
            // Qt sends one more release after a double click; the flag keeps it from reaching the
            // control as a mouse up.
            m_swallowRelease = true;
            list.UserSecondClick();
            break;
    }
    return true;
}

bool ListViewWidget::OnKey(QKeyEvent& event) {
    if (m_dragging && event.key() == Qt::Key_Escape) {
        m_dragging = false;
        DragTracker::Cancel();
        return true;
    }
    m_model->Flush();
    // A code of 0 means the key has no key-down code here, and it goes on to the text test.
    if (const int16_t code = KeyCodeOf(event.key(), event.modifiers())) {
        List()->UserKeyDown(code, ShiftOf(event.modifiers()));
        return true;
    }
    // One printable UTF-16 unit counts as typing. Tab's text is a control character and F2 has
    // none, so both fall through. Units above 0x7FFF turn negative in the 16-bit argument: 0xAC00
    // is passed as -21504.
    if (const QString text = event.text(); text.size() == 1 && text.front().isPrint()) {
        List()->UserKeyPress(static_cast<int16_t>(text.front().unicode()));
        return true;
    }
    return false;  // the view starts a rename (F2), Tab moves the focus
}

void ListViewWidget::DragOverAt(QPoint global, int16_t button, int16_t shift, int16_t state) {
    // Drags report screen positions, while ModelPoint expects a position in the current view's
    // viewport.
    const TwipsPoint point = ModelPoint(CurrentView()->viewport()->mapFromGlobal(global));
    List()->UserDragOver(point.x, point.y, button, shift, state);
}

void ListViewWidget::DropAt(QPoint global, int16_t button, int16_t shift) {
    // Converted as in DragOverAt, so a drop gets the same point as a drag-over at that pixel,
    // provided the rows and the scroll position have not changed.
    const TwipsPoint point = ModelPoint(CurrentView()->viewport()->mapFromGlobal(global));
    List()->UserDragDrop(point.x, point.y, button, shift);
}

}  // namespace qtfront
