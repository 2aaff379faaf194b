#pragma once
// TreeViewWidget: the Qt view of a TreeView control. It shows the control through a TreeModel and
// hands everything the person does to the control's user entry points, positions converted from
// pixels to twips: presses, moves and releases as mouse events (the control selects and raises
// NodeClick itself), the expand button as a toggle, a double click's second click, focus, and an
// OLE drag the control starts from a move, and F2 or a slow second click on the selected node as
// the control's label edit. The control's expanded and selected states are the truth; the view
// follows them, and keyboard navigation selects through the control. The control's top row is the
// truth too: the view scrolls to it when it is set or the rows change, and tells the control
// where the person scrolled to.

#include "qt/DragTracker.h"
#include "qt/TreeModel.h"
#include "qt/Twips.h"

#include <QTimer>
#include <QTreeView>

namespace qtfront {

class TreeViewWidget final : public QTreeView, public DropTarget {
    Q_OBJECT
public:
    explicit TreeViewWidget(com::Ptr<controls::TreeView> tree, QWidget* parent = nullptr);
    ~TreeViewWidget() override;

    const com::Ptr<controls::TreeView>& Tree() const { return m_model->Tree(); }
    TreeModel& Model() const { return *m_model; }
    // The control's point under a viewport pixel: the pixel's place in the whole content, in twips.
    TwipsPoint ModelPoint(QPoint viewportPos) const;
    // Where the node is drawn in the viewport (empty while not shown), after pending changes.
    QRect RectOf(const controls::Node& node);

    void DragOverAt(QPoint global, int16_t button, int16_t shift, int16_t state) override;
    void DropAt(QPoint global, int16_t button, int16_t shift) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    controls::Node* NodeAt(QPoint viewportPos) const { return m_model->NodeOf(indexAt(viewportPos)); }
    bool OnExpandButton(QPoint viewportPos) const;
    void SyncState(const QModelIndex& index);
    void OnViewToggled(const QModelIndex& index, bool expanded);
    void SyncLook();
    void EditSlowlyClicked();
    void FollowFirstVisible();  // once queued work has run: the view may not have the rows yet
    void ScrollToFirstVisible();
    void ReportFirstVisible();

    TreeModel* m_model;
    bool m_dragging = false;        // this view's control started the current drag
    bool m_swallowRelease = false;  // the release that ends a double click
    bool m_followPending = false;   // the view is to scroll to the control's top row
    bool m_following = false;       // the view is scrolling there now
    int m_pendingSyncs = 0;         // queued SyncState calls
    com::Ptr<controls::Node> m_pressedSelected;  // the press hit the node already selected
    QTimer m_slowClick;  // a click on the selected node edits its label unless a double click follows
    com::Ptr<controls::ImageList> m_watchedImages;
    controls::Connections m_imageConnections;
    controls::Connections m_connections;
};

}  // namespace qtfront
