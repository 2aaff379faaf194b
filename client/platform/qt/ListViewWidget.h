#pragma once
// ListViewWidget: the Qt view of a ListView control, in the control's four views: report (a
// table with the column headers), icon, small icon and list (an icon or list view), all over one
// ListModel and one selection. What the person does goes to the control's user entry points:
// presses, moves and releases (positions in twips), a double click's second click, key presses,
// column clicks, focus, in-place renames, and an OLE drag the control starts from a move. The
// control's selection is the truth; the views follow it, and keyboard selection goes back to it.
// So is its top row: the current view scrolls to it when it is set or the rows change, and tells
// the control where the person scrolled to.

#include "qt/DragTracker.h"
#include "qt/ListModel.h"
#include "qt/Twips.h"

#include <QWidget>

class QAbstractItemView;
class QListView;
class QStackedLayout;
class QTreeView;

namespace qtfront {

class ListViewWidget final : public QWidget, public DropTarget {
    Q_OBJECT
public:
    explicit ListViewWidget(com::Ptr<controls::ListView> list, QWidget* parent = nullptr);
    ~ListViewWidget() override;

    const com::Ptr<controls::ListView>& List() const { return m_model->List(); }
    ListModel& Model() const { return *m_model; }
    QTreeView* ReportView() const { return m_report; }
    QListView* IconView() const { return m_icons; }
    QAbstractItemView* CurrentView() const;  // the one the control's View shows
    // The control's point under a pixel of the current view's viewport.
    TwipsPoint ModelPoint(QPoint viewportPos) const;
    // Where the item is drawn in the current view's viewport, after pending changes.
    QRect RectOf(const controls::ListItem& item);

    void DragOverAt(QPoint global, int16_t button, int16_t shift, int16_t state) override;
    void DropAt(QPoint global, int16_t button, int16_t shift) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    controls::ListItem* ItemAt(QPoint viewportPos) const;
    bool OnMouse(QMouseEvent& event);
    bool OnKey(QKeyEvent& event);
    void SyncState(const QModelIndex& index);
    void SyncAllStates();  // after the rows were read afresh
    void OnViewSelection();
    void SyncColumns();
    void SyncLook();
    void FollowFirstVisible();  // once queued work has run
    void ScrollToFirstVisible();
    void ReportFirstVisible();

    ListModel* m_model;
    QTreeView* m_report;
    QListView* m_icons;
    QStackedLayout* m_stack;
    bool m_syncing = false;         // the views are being brought to the control's state
    bool m_dragging = false;        // this view's control started the current drag
    bool m_swallowRelease = false;  // the release that ends a double click
    bool m_followPending = false;   // the view is to scroll to the control's top row
    bool m_following = false;       // the view is scrolling there now
    com::Ptr<controls::ImageList> m_watchedIcons;
    com::Ptr<controls::ImageList> m_watchedSmallIcons;
    controls::Connections m_imageConnections;
    controls::Connections m_connections;
};

}  // namespace qtfront
