#pragma once
// ItemModelBase: what the tree and list adapters share. Removals reach the views at once (the
// item is about to go), inserts and reorders are gathered and handed over in one step per parent
// when the event loop next runs or a view asks (Flush), so a fill of many items costs the views one
// insert, not one per item.

#include "qt/ShownRows.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <unordered_set>

namespace qtfront {

class ItemModelBase : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    // Hands gathered inserts and reorders to the views now.
    void Flush();

protected:
    virtual void FlushPending() = 0;
    void ScheduleFlush();

    // Brings the shown rows of parent to the model's order now; returns the items that were new.
    // Every shown item is still in the model (removals are told at once), so the new rows are
    // appended and, unless they already stand in the model's order, one layout change then puts
    // every row in place, persistent indexes following their items rather than their positions.
    template <class T>
    std::vector<T*> Reconcile(const QModelIndex& parent, ShownRows<T>& shown, std::vector<T*> now);

private:
    bool m_flushQueued = false;
};

template <class T>
std::vector<T*> ItemModelBase::Reconcile(const QModelIndex& parent, ShownRows<T>& shown, std::vector<T*> now) {
    const std::vector<T*>& old = shown.Rows();
    if (now == old) return {};
    const int oldSize = shown.Size();
    if (now.size() >= old.size() && std::equal(old.begin(), old.end(), now.begin())) {
        std::vector<T*> added(now.begin() + oldSize, now.end());
        beginInsertRows(parent, oldSize, static_cast<int>(now.size()) - 1);
        shown.Assign(std::move(now));
        endInsertRows();
        return added;
    }
    const std::unordered_set<T*> known(old.begin(), old.end());
    std::vector<T*> added;
    for (T* item : now)
        if (!known.contains(item)) added.push_back(item);
    if (!added.empty()) {
        std::vector<T*> rows = old;
        rows.insert(rows.end(), added.begin(), added.end());
        beginInsertRows(parent, oldSize, static_cast<int>(rows.size()) - 1);
        shown.Assign(std::move(rows));
        endInsertRows();
    }
    const QList<QPersistentModelIndex> parents{QPersistentModelIndex(parent)};
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    shown.Assign(std::move(now));
    for (const QModelIndex& index : persistentIndexList()) {
        if (index.parent() != parent) continue;
        T* item = static_cast<T*>(index.internalPointer());
        changePersistentIndex(index, createIndex(shown.RowOf(item), index.column(), item));
    }
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
    return added;
}

}  // namespace qtfront
