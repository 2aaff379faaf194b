/*
 * Passes mouse, key, focus and drag events on to a tree control and shows what the control makes
 * of them. State travels back through TreeModel: NodeStateChanged queues SyncState, which sets
 * expansion and selection, and FollowFirstVisible queues a scroll that waits for those syncs. The
 * mouse handlers leave out QTreeView's own, so a press selects or expands nothing until the
 * control has changed. m_following and m_followPending keep the view's own scrolling from being
 * reported as the person's.
 */
#include "qt/TreeViewWidget.h"

#include "qt/AccessibleText.h"
#include "qt/ControlBinding.h"
#include "qt/Input.h"
#include "qt/Look.h"
#include "qt/RowDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScrollBar>

namespace qtfront {

using controls::Node;

TreeViewWidget::TreeViewWidget(com::Ptr<controls::TreeView> tree, QWidget* parent)
    : QTreeView(parent), m_model(new TreeModel(tree, this)) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setItemDelegate(new RowDelegate(ToPixels(tree->RowHeight()), this, m_model));
    setIndentation(ToPixels(tree->Indentation()));
    // verticalOffset then counts pixels, which ModelPoint relies on: a press 10 pixels down with
    // 200 scrolled away is content pixel 210.
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(SingleSelection);
    setEditTriggers(EditKeyPressed | SelectedClicked);  // F2, a slow second click; the model may refuse
    setExpandsOnDoubleClick(false);
    setModel(m_model);
    // Queued: a state may change while the view lays out the rows that tell it.
    connect(m_model, &TreeModel::NodeStateChanged, this, [this](const QModelIndex& index) {
        // Counted until just before SyncState runs, so ScrollToFirstVisible can tell whether
        // states are outstanding. The persistent index follows its row through inserts and
        // removals meanwhile and turns invalid if the row goes, which SyncState ignores.
        ++m_pendingSyncs;
        QMetaObject::invokeMethod(this, [this, persistent = QPersistentModelIndex(index)] {
            --m_pendingSyncs;
            SyncState(persistent);
        }, Qt::QueuedConnection);
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { OnViewToggled(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { OnViewToggled(index, false); });
    m_slowClick.setSingleShot(true);
    connect(&m_slowClick, &QTimer::timeout, this, &TreeViewWidget::EditSlowlyClicked);
    new ControlBinding(*this, tree);
    m_connections.Add(tree->Changed, [this] { SyncLook(); });
    m_connections.Add(tree->FirstVisibleChanged, [this] { FollowFirstVisible(); });
    // Rows above the top row come and go without moving it, as in the control.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TreeViewWidget::FollowFirstVisible);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TreeViewWidget::FollowFirstVisible);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &TreeViewWidget::FollowFirstVisible);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TreeViewWidget::FollowFirstVisible);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TreeViewWidget::ReportFirstVisible);
    SyncLook();
}

TreeViewWidget::~TreeViewWidget() = default;

TwipsPoint TreeViewWidget::ModelPoint(QPoint viewportPos) const {
    return ToTwips(viewportPos + QPoint(horizontalOffset(), verticalOffset()));
}

QRect TreeViewWidget::RectOf(const Node& node) {
    // The order matters: Flush brings in the gathered rows, processEvents lets queued SyncState
    // calls open branches, and the layout then places them for visualRect. Other waiting events
    // run here as well.
    m_model->Flush();
    QCoreApplication::processEvents();  // the view follows expansions queued meanwhile
    executeDelayedItemsLayout();
    return visualRect(m_model->IndexOf(&node));
}

bool TreeViewWidget::OnExpandButton(QPoint viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!m_model->hasChildren(index)) return false;
    // The button sits in the one indentation step left of the item: with the item at 40 and a step
    // of 20, x from 20 to 39 hits it.
    const QRect item = visualRect(index);
    return viewportPos.x() < item.left() && viewportPos.x() >= item.left() - indentation();
}

void TreeViewWidget::SyncState(const QModelIndex& index) {
    Node* node = m_model->NodeOf(index);
    if (!node || !node->IsInTree()) return;
    // setExpanded raises expanded or collapsed, but OnViewToggled finds the control in that state
    // already and sends no toggle back.
    if (isExpanded(index) != node->Expanded()) setExpanded(index, node->Expanded());
    if (node->Selected() && selectionModel()->currentIndex() != index)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else if (!node->Selected() && selectionModel()->isSelected(index))
        selectionModel()->select(index, QItemSelectionModel::Deselect);
}

// The view expands or collapses on its own only from the keyboard; the control decides.
void TreeViewWidget::OnViewToggled(const QModelIndex& index, bool expanded) {
    Node* node = m_model->NodeOf(index);
    if (node && node->IsInTree() && node->Expanded() != expanded) Tree()->UserToggle(com::Ptr<Node>(node));
}

void TreeViewWidget::FollowFirstVisible() {
    // However many rows arrive before the event loop runs, one scroll is queued. While a scroll is
    // under way nothing is queued here; ScrollToFirstVisible asks again itself if states are
    // outstanding.
    if (m_following || std::exchange(m_followPending, true)) return;
    QMetaObject::invokeMethod(this, &TreeViewWidget::ScrollToFirstVisible, Qt::QueuedConnection);
}

// After the view has taken over the control's expanded states, which may still be queued (and a
// layout that reads newly opened branches queues more): a view that still shows a branch the
// control closed would read it again.
void TreeViewWidget::ScrollToFirstVisible() {
    // Cleared first, or FollowFirstVisible would find it set and queue nothing.
    m_followPending = false;
    if (m_pendingSyncs > 0) return FollowFirstVisible();
    const com::Ptr<Node> top = Tree()->FirstVisible();
    if (!top) return;
    // Flush and the layout can insert rows and move the scroll bar; the flag keeps those signals
    // from queueing another follow or reporting a position to the control.
    const bool wasFollowing = std::exchange(m_following, true);
    m_model->Flush();
    executeDelayedItemsLayout();
    const QModelIndex index = m_model->IndexOf(top.Get());
    if (m_pendingSyncs == 0 && index.isValid()) scrollTo(index, PositionAtTop);
    m_following = wasFollowing;
    // Must come after the flag is restored, since FollowFirstVisible returns at once while
    // m_following is set.
    if (m_pendingSyncs > 0) FollowFirstVisible();
}

// Only where the person scrolled: not while the view follows the control or is about to.
void TreeViewWidget::ReportFirstVisible() {
    if (m_following || m_followPending) return;
    Node* top = NodeAt(QPoint(0, 0));
    if (!top || !top->IsInTree()) return;
    // A FirstVisibleChanged raised by this call would otherwise queue a scroll to PositionAtTop
    // and pull a row the person left half visible to the edge.
    const bool wasFollowing = std::exchange(m_following, true);  // the view is there already
    Tree()->SetFirstVisible(com::Ptr<Node>(top));
    m_following = wasFollowing;
}

void TreeViewWidget::SyncLook() {
    const com::Ptr<controls::TreeView>& tree = Tree();
    setFont(ToQFont(*tree->Font()));
    ApplyAccessibleText(*this, *tree);
    if (tree->ImageList() != m_watchedImages) {
        m_watchedImages = tree->ImageList();
        // The old list's connection goes first, so its later changes no longer repaint this view.
        m_imageConnections.DisconnectAll();
        if (m_watchedImages) {
            m_imageConnections.Add(m_watchedImages->Changed, [this] { viewport()->update(); });
            setIconSize(QSize(m_watchedImages->ImageWidth(), m_watchedImages->ImageHeight()));
        }
    }
    viewport()->update();
}

void TreeViewWidget::mousePressEvent(QMouseEvent* event) {
    m_model->Flush();
    // Taken before the press is passed on, so that a newly focused control hears UserFocus ahead
    // of UserMouseDown.
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && OnExpandButton(pos)) {
        m_swallowRelease = true;  // the expand button is no press on the tree
        Tree()->UserToggle(com::Ptr<Node>(NodeAt(pos)));
        return;
    }
    const TwipsPoint point = ModelPoint(pos);
    Node* node = NodeAt(pos);
    m_pressedSelected.Reset();
    // Compared before UserMouseDown, because the control selects on the press and afterwards a
    // first click would look like one on the selected node.
    if (event->button() == Qt::LeftButton && node && node == Tree()->SelectedItem().Get()) m_pressedSelected = com::Ptr<Node>(node);
    Tree()->UserMouseDown(ButtonsOf(event->button()), ShiftOf(event->modifiers()), point.x, point.y);
}

void TreeViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const int16_t shift = ShiftOf(event->modifiers());
    if (m_dragging) return DragTracker::Move(event->globalPosition().toPoint(), ButtonsOf(event->buttons()), shift);
    const TwipsPoint point = ModelPoint(event->position().toPoint());
    const bool dragBefore = controls::OleDrag::DragInProgress();
    Tree()->UserMouseMove(ButtonsOf(event->buttons()), shift, point.x, point.y);
    // Claims only a drag that began during this very move; one that was already running is not
    // taken over.
    m_dragging = !dragBefore && controls::OleDrag::DragInProgress();
}

void TreeViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(m_swallowRelease, false)) return;
    const int16_t button = ButtonsOf(event->button()), shift = ShiftOf(event->modifiers());
    if (std::exchange(m_dragging, false)) return DragTracker::Drop(event->globalPosition().toPoint(), button, shift);
    const TwipsPoint point = ModelPoint(event->position().toPoint());
    // The edit waits out the double-click interval, so that a second press can still stop the
    // timer.
    if (m_pressedSelected && NodeAt(event->position().toPoint()) == m_pressedSelected.Get())
        m_slowClick.start(QApplication::doubleClickInterval());
    Tree()->UserMouseUp(button, shift, point.x, point.y);
}

void TreeViewWidget::EditSlowlyClicked() {
    const com::Ptr<Node> node = std::exchange(m_pressedSelected, nullptr);
    // Checked again, because the node may have been removed or lost the selection while the timer
    // ran.
    if (node && node->IsInTree() && node == Tree()->SelectedItem()) edit(m_model->IndexOf(node.Get()));
}

// Qt reports the second press of a double click as this event; the first came as a click.
void TreeViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    m_model->Flush();
    const QPoint pos = event->position().toPoint();
    Node* node = NodeAt(pos);
    // Treated as a plain press, so quick clicks on the expand button toggle once per press.
    if (event->button() != Qt::LeftButton || !node || OnExpandButton(pos)) return mousePressEvent(event);
    m_slowClick.stop();
    m_pressedSelected.Reset();
    m_swallowRelease = true;
    Tree()->UserSecondClick(com::Ptr<Node>(node));
}

void TreeViewWidget::keyPressEvent(QKeyEvent* event) {
    if (m_dragging && event->key() == Qt::Key_Escape) {
        m_dragging = false;
        return DragTracker::Cancel();
    }
    // A key the rename editor left (Return, Escape) comes here too; it belongs to the editor.
    if (state() == EditingState) return QTreeView::keyPressEvent(event);
    m_model->Flush();
    // A key takes one path: a nonzero code from KeyCodeOf, else a single printable character, else
    // Qt's own handling.
    if (const int16_t code = KeyCodeOf(event->key(), event->modifiers())) {
        Tree()->UserKeyDown(code, ShiftOf(event->modifiers()));
        return;
    }
    if (const QString text = event->text(); text.size() == 1 && text.front().isPrint()) {
        Tree()->UserKeyPress(static_cast<int16_t>(text.front().unicode()));
        return;
    }
    QTreeView::keyPressEvent(event);  // F2 opens the editor; Tab and the like move the focus
}

void TreeViewWidget::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    Tree()->UserFocus();
}

void TreeViewWidget::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    Tree()->UserLeave();
}

void TreeViewWidget::DragOverAt(QPoint global, int16_t button, int16_t shift, int16_t state) {
    // ModelPoint adds the scroll offset to a viewport position, so the global point is mapped
    // through the viewport and not the widget.
    const TwipsPoint point = ModelPoint(viewport()->mapFromGlobal(global));
    Tree()->UserDragOver(point.x, point.y, button, shift, state);
}

void TreeViewWidget::DropAt(QPoint global, int16_t button, int16_t shift) {
    const TwipsPoint point = ModelPoint(viewport()->mapFromGlobal(global));
    Tree()->UserDragDrop(point.x, point.y, button, shift);
}

}  // namespace qtfront
