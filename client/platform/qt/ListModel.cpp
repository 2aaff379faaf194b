/*
 * Turns the control's notifications into Qt model signals and answers the views' queries from the
 * items themselves. m_rows is the row order the views have been told about, and it can lag behind
 * the control: inserts and reorders set m_pending and schedule a flush, which later reconciles
 * m_rows with the control's order. Removals, resets and item changes are passed on at once. Each
 * index carries its item's pointer, so ItemOf needs no row lookup.
 */
#include "qt/ListModel.h"

#include "qt/Look.h"
#include "qt/Pictures.h"

#include <QBrush>

#include <algorithm>

namespace qtfront {

using controls::ListItem;

namespace {
// With no column headers this gives 1, so the item text in column 0 still has a cell. Code that
// fetches a header must therefore test ColumnCount() itself, not m_columns.
int ColumnsOf(const controls::ListView& list) { return std::max(1, list.ColumnCount()); }

// Null for a missing image list, an empty key or a key the list lacks, which Icon turns into no
// decoration.
com::Ptr<controls::Picture> PictureIn(const com::Ptr<controls::ImageList>& images, const com::Variant& key) {
    if (!images || key.IsEmpty() || !images->Exists(key)) return {};
    return images->Item(key)->Picture();
}

// A ghosted item's icon looks cut: Qt's disabled rendering, at the icon's own sizes or, for a
// drawn one, at the small and the double size, so it stays crisp on dense screens.
QIcon Ghosted(const QIcon& icon) {
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) sizes = {QSize(16, 16), QSize(32, 32)};
    QIcon ghosted;
    for (const QSize& size : sizes) ghosted.addPixmap(icon.pixmap(size, QIcon::Disabled));
    return ghosted;
}
}  // namespace

// m_columns reads m_list, not the moved-from parameter; that works because m_list is declared
// before it.
ListModel::ListModel(com::Ptr<controls::ListView> list, QObject* parent)
    : ItemModelBase(parent), m_list(std::move(list)), m_columns(ColumnsOf(*m_list)) {
    m_connections.Add(m_list->ItemInserted, [this](const com::Ptr<ListItem>&) { OnInserted(); });
    m_connections.Add(m_list->ItemRemoving, [this](const com::Ptr<ListItem>& item) { OnRemoving(*item); });
    m_connections.Add(m_list->ItemChanged, [this](const com::Ptr<ListItem>& item) { OnChanged(*item); });
    m_connections.Add(m_list->ItemsReordered, [this] { OnInserted(); });
    m_connections.Add(m_list->ColumnsChanged, [this] { OnColumnsChanged(); });
    m_connections.Add(m_list->Reset, [this] { OnReset(); });
    // Filled without model signals, since no view can be attached yet.
    m_rows.Assign(ItemsInOrder());
}

ListModel::~ListModel() = default;

ListItem* ListModel::ItemOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<ListItem*>(index.internalPointer()) : nullptr;
}

// An item still waiting for a flush has no row, so its index is invalid until the reconcile has
// run.
QModelIndex ListModel::IndexOf(const ListItem* item, int column) const {
    const int row = item ? m_rows.RowOf(item) : -1;
    return row < 0 ? QModelIndex() : createIndex(row, column, const_cast<ListItem*>(item));
}

// The result holds plain pointers and no references, so an item is usable only while something
// else, such as the list, holds it.
std::vector<ListItem*> ListModel::ItemsInOrder() const {
    const std::vector<com::Ptr<ListItem>> items = m_list->Items();
    std::vector<ListItem*> rows;
    rows.reserve(items.size());
    for (const com::Ptr<ListItem>& item : items) rows.push_back(item.Get());
    return rows;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= m_rows.Size() || column < 0 || column >= m_columns) return {};
    return createIndex(row, column, m_rows.At(row));
}

QModelIndex ListModel::parent(const QModelIndex&) const { return {}; }

// A valid parent asks for the children of a cell. The answer must be 0, or a tree view would nest
// the whole list under each row.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.Size(); }

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant ListModel::Text(const ListItem& item, int column) const {
    if (column == 0) return QString::fromStdString(item.Text());
    return column < m_list->ColumnCount() ? QString::fromStdString(item.SubItem(column)) : QString();
}

// An item may have fewer sub-items than the list has columns: column 3 of an item with two
// sub-items gets no icon. Column 0 takes the large icon in the icon view and the small one in the
// other views.
QVariant ListModel::Icon(const ListItem& item, int column) const {
    com::Ptr<controls::Picture> picture;
    if (column > 0) {
        if (column <= item.SubItemCount())
            picture = PictureIn(m_list->SmallIcons(), item.SubItemAt(com::Variant(int32_t{column}))->ReportIcon());
    } else if (m_list->View() == controls::ListViewStyle::Icon) {
        picture = PictureIn(m_list->Icons(), item.Icon());
    } else {
        picture = PictureIn(m_list->SmallIcons(), item.SmallIcon());
    }
    if (!picture) return {};
    return item.Ghosted() ? Ghosted(IconOf(picture)) : IconOf(picture);
}

// A column without a sub-item falls back to the item's colour. The drop target overrides both, to
// stay readable on the highlight background that data() gives it.
QVariant ListModel::Foreground(const ListItem& item, int column, bool dropTarget) const {
    if (dropTarget) return QBrush(ToQColor(controls::syscolor::HighlightText));
    const bool ownColour = column > 0 && column <= item.SubItemCount();
    return QBrush(ToQColor(ownColour ? item.SubItemAt(com::Variant(int32_t{column}))->ForeColor() : item.ForeColor()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const ListItem* item = ItemOf(index);
    if (!item || !item->IsInList()) return {};
    const bool dropTarget = m_list->DropHighlight().Get() == item;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return Text(*item, index.column());
        case Qt::DecorationRole: return Icon(*item, index.column());
        case Qt::ForegroundRole: return Foreground(*item, index.column(), dropTarget);
        case Qt::BackgroundRole: return dropTarget ? QVariant(QBrush(ToQColor(controls::syscolor::Highlight))) : QVariant();
        // Only bold is set, so a delegate that resolves this font against the view's, as Qt's
        // styled delegate does, keeps the view's face and size.
        case Qt::FontRole: {
            if (!item->Bold()) return {};
            QFont font;
            font.setBold(true);
            return font;
        }
        case Qt::TextAlignmentRole:
            // Model columns count from 0 and the control's from 1, so model column 0 is Column(1).
            // The count test comes first because a list without headers has a model column but no
            // header to fetch.
            return index.column() < m_list->ColumnCount() && m_list->Column(com::Variant(int32_t{index.column() + 1}))->Alignment() == 1
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        case DropHighlightRole: return dropTarget;
        case Qt::AccessibleDescriptionRole: return index.column() == 0 ? ColumnTexts(*item) : QVariant();
        default: return {};
    }
}

// The icon views show an item's text alone; a screen reader hears its other columns with their
// headers ("Type: Posting, Workflow state: Published"). The report view has a cell for each.
QVariant ListModel::ColumnTexts(const ListItem& item) const {
    if (m_list->View() == controls::ListViewStyle::Report) return {};
    QStringList parts;
    for (int column = 1; column < m_list->ColumnCount(); ++column) {
        const QString text = Text(item, column).toString();
        if (text.isEmpty()) continue;
        const std::string& header = m_list->Column(com::Variant(int32_t{column + 1}))->Text();
        // A column with a blank header gives its text alone, without a leading colon.
        parts << (header.empty() ? text : QString::fromStdString(header) + ": " + text);
    }
    return parts.isEmpty() ? QVariant() : QVariant(parts.join(", "));
}

// The value goes to the label edit that BeginLabelEdit opened, and the control's answer is
// returned. No dataChanged is emitted here; OnChanged does that when the control reports the item.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ListItem* item = ItemOf(index);
    if (!item || role != Qt::EditRole || index.column() != 0) return false;
    return m_list->UserEndLabelEdit(value.toString().toStdString());
}

bool ListModel::BeginLabelEdit(const QModelIndex& index) {
    ListItem* item = ItemOf(index);
    return item && index.column() == 0 && m_list->UserBeginLabelEdit(com::Ptr<ListItem>(item));
}

void ListModel::CancelLabelEdit() { m_list->UserCancelLabelEdit(); }

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= m_list->ColumnCount()) return {};
    const com::Ptr<controls::ColumnHeader> column = m_list->Column(com::Variant(int32_t{section + 1}));
    if (role == Qt::DisplayRole) return QString::fromStdString(column->Text());
    if (role == Qt::TextAlignmentRole && column->Alignment() == 1) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? flags | Qt::ItemIsEditable : flags;
}

void ListModel::OnInserted() {
    m_pending = true;
    ScheduleFlush();
}

// Unlike an insert, a removal cannot wait, because the row holds a plain pointer to the item. A
// negative row means the item came and went between flushes, so the views never knew it.
void ListModel::OnRemoving(ListItem& item) {
    const int row = m_rows.RowOf(&item);
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    m_rows.Erase(row);
    endRemoveRows();
}

void ListModel::OnChanged(ListItem& item) {
    const QModelIndex index = IndexOf(&item);
    if (!index.isValid()) return;
    emit dataChanged(index, this->index(index.row(), m_columns - 1));
    emit ItemStateChanged(index);
}

void ListModel::OnColumnsChanged() {
    // Going from no headers to one leaves the count at 1 and only refreshes; going from one to two
    // needs a reset.
    if (ColumnsOf(*m_list) != m_columns) {
        OnReset();
    } else {
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
        if (m_rows.Size() > 0) emit dataChanged(index(0, 0), index(m_rows.Size() - 1, m_columns - 1));
    }
    emit ColumnsChanged();
}

void ListModel::OnReset() {
    beginResetModel();
    m_columns = ColumnsOf(*m_list);
    m_rows.Assign(ItemsInOrder());
    // The fresh order already includes waiting inserts, so a flush still scheduled finds nothing
    // to do.
    m_pending = false;
    endResetModel();
}

void ListModel::FlushPending() {
    // Cleared before the reconcile, so that an insert arriving during it sets the flag again and
    // is not lost.
    if (!std::exchange(m_pending, false)) return;
    AnnounceStates(Reconcile(QModelIndex(), m_rows, ItemsInOrder()));
}

// New rows start unselected in the views, so only selected items need announcing.
void ListModel::AnnounceStates(const std::vector<ListItem*>& items) {
    for (ListItem* item : items)
        if (item->Selected()) emit ItemStateChanged(IndexOf(item));
}

}  // namespace qtfront
