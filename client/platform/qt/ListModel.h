#pragma once
// ListModel: a ListView control model as a Qt table model: one row per item in the control's
// shown order, one column per column header (at least one). Like TreeModel it follows the
// control's change notifications, gathers inserts and reorders into one step, and keeps
// the items themselves as rows, so selection and persistent indexes follow items, not positions.
// Renaming in place goes to the control as the person's label edit, which may refuse it.

#include "controls/Connections.h"
#include "qt/ItemModelBase.h"
#include "qt/LabelEdits.h"

#include "controls/ListView.h"

namespace qtfront {

class ListModel final : public ItemModelBase, public LabelEdits {
    Q_OBJECT
public:
    static constexpr int DropHighlightRole = Qt::UserRole + 1;

    explicit ListModel(com::Ptr<controls::ListView> list, QObject* parent = nullptr);
    ~ListModel() override;

    const com::Ptr<controls::ListView>& List() const { return m_list; }
    controls::ListItem* ItemOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const controls::ListItem* item, int column = 0) const;  // invalid while not shown

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;  // ends a label edit
    bool BeginLabelEdit(const QModelIndex& index) override;  // false: the list refuses the rename
    void CancelLabelEdit() override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The item's selected state may now differ from what the views show.
    void ItemStateChanged(const QModelIndex& index);
    void ColumnsChanged();  // texts, widths or the sort of the column headers

private:
    std::vector<controls::ListItem*> ItemsInOrder() const;
    void OnInserted();
    void OnRemoving(controls::ListItem& item);
    void OnChanged(controls::ListItem& item);
    void OnColumnsChanged();
    void OnReset();  // also when the columns change in number
    void FlushPending() override;
    void AnnounceStates(const std::vector<controls::ListItem*>& items);
    QVariant Text(const controls::ListItem& item, int column) const;
    QVariant Icon(const controls::ListItem& item, int column) const;
    QVariant Foreground(const controls::ListItem& item, int column, bool dropTarget) const;
    QVariant ColumnTexts(const controls::ListItem& item) const;  // the accessible description

    com::Ptr<controls::ListView> m_list;
    ShownRows<controls::ListItem> m_rows;
    bool m_pending = false;
    int m_columns = 1;
    controls::Connections m_connections;
};

}  // namespace qtfront
