/*
 * Feeds a tree control's nodes to Qt views one fetched branch at a time. fetchMore copies a
 * parent's children into m_branches; afterwards, inserts below a fetched node and reorders are
 * gathered in m_pending until FlushPending reconciles the rows with the control's order, while
 * removals and collapses reach the views at once. Branches are keyed by their parent node, null
 * for the top level. The sets hold raw node pointers, so Forget and OnReset clear them along with
 * the branches.
 */
#include "qt/TreeModel.h"

#include "qt/Look.h"
#include "qt/Pictures.h"

#include <QBrush>
#include <QFont>

namespace qtfront {

using controls::Node;

TreeModel::TreeModel(com::Ptr<controls::TreeView> tree, QObject* parent)
    : ItemModelBase(parent), m_tree(std::move(tree)) {
    m_connections.Add(m_tree->NodeInserted, [this](const com::Ptr<Node>& node) { OnInserted(*node); });
    m_connections.Add(m_tree->NodeRemoving, [this](const com::Ptr<Node>& node) { OnRemoving(*node); });
    m_connections.Add(m_tree->NodeChanged, [this](const com::Ptr<Node>& node) { OnChanged(*node); });
    m_connections.Add(m_tree->ChildrenReordered, [this](const com::Ptr<Node>& parent) { OnReordered(parent.Get()); });
    m_connections.Add(m_tree->Reset, [this] { OnReset(); });
}

TreeModel::~TreeModel() = default;

Node* TreeModel::NodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

const Node* TreeModel::ParentOf(const Node& node) { return node.Parent().Get(); }

// Gives no index for a null node, an unfetched branch or a node whose insert is still gathered, so
// a valid index also means that the node has a row now.
QModelIndex TreeModel::IndexOf(const Node* node) const {
    if (!node) return {};
    const auto branch = m_branches.find(ParentOf(*node));
    if (branch == m_branches.end()) return {};
    const int row = branch->second.RowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<Node*>(node));
}

std::vector<Node*> TreeModel::ChildrenOf(const Node* parent) const {
    std::vector<Node*> rows;
    if (parent) rows.reserve(static_cast<std::size_t>(parent->Children()));
    m_tree->VisitChildren(parent, [&rows](Node& child) { rows.push_back(&child); });
    return rows;
}

TreeModel::Rows* TreeModel::BranchOf(const Node* parent) {
    const auto branch = m_branches.find(parent);
    return branch == m_branches.end() ? nullptr : &branch->second;
}

// Views ask for the rows of one parent in runs, so the last branch looked up is kept.
QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    const Node* parentNode = NodeOf(parent);
    // A cached miss is looked up again, so a branch fetched since then is found. The pointer
    // survives other branches coming and going, because unordered_map keeps its elements in place,
    // but it must be cleared when its own branch is erased.
    if (m_lastBranch.first != parentNode || !m_lastBranch.second) {
        const auto branch = m_branches.find(parentNode);
        m_lastBranch = {parentNode, branch == m_branches.end() ? nullptr : &branch->second};
    }
    const Rows* rows = m_lastBranch.second;
    if (column != 0 || !rows || row < 0 || row >= rows->Size()) return {};
    // A layout walks the rows in order and asks each whether it has children: the nodes of a
    // sorted branch lie anywhere in memory, so the node a few rows on is asked for now.
    if (constexpr int kAhead = 8; row + kAhead < rows->Size()) rows->At(row + kAhead)->Prefetch();
    return createIndex(row, column, rows->At(row));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    const Node* node = NodeOf(child);
    return node ? IndexOf(ParentOf(*node)) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    const auto branch = m_branches.find(NodeOf(parent));
    return branch == m_branches.end() ? 0 : branch->second.Size();
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TreeModel::hasChildren(const QModelIndex& parent) const {
    if (parent.column() > 0) return false;
    const Node* node = NodeOf(parent);
    // Asks the control, not m_branches: an unfetched branch has a rowCount of 0 but must still
    // show its expand button.
    return node ? node->Children() > 0 : m_tree->Count() > 0;
}

bool TreeModel::canFetchMore(const QModelIndex& parent) const {
    return hasChildren(parent) && !m_branches.contains(NodeOf(parent));
}

void TreeModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const Node* node = NodeOf(parent);
    std::vector<Node*> children = ChildrenOf(node);
    beginInsertRows(parent, 0, static_cast<int>(children.size()) - 1);
    m_branches[node].Assign(children);
    endInsertRows();
    // Only after endInsertRows, since the indexes come from the new rows. A view that opens an
    // expanded child in answer fetches the next level, which is announced in turn.
    AnnounceStates(children);
}

QVariant TreeModel::Decoration(const Node& node) const {
    const bool useSelected = node.Selected() && !node.SelectedImage().IsEmpty();
    return IconOf(m_tree->PictureOf(useSelected ? node.SelectedImage() : node.Image()));
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    const Node* node = NodeOf(index);
    if (!node || !node->IsInTree()) return {};
    const bool dropTarget = m_tree->DropHighlight().Get() == node;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return QString::fromStdString(node->Text());
        case Qt::DecorationRole: return Decoration(*node);
        case Qt::ForegroundRole:
            return QBrush(ToQColor(dropTarget ? controls::syscolor::HighlightText : node->ForeColor()));
        case Qt::BackgroundRole: return dropTarget ? QVariant(QBrush(ToQColor(controls::syscolor::Highlight))) : QVariant();
        case Qt::FontRole: {
            if (!node->Bold()) return {};
            QFont font;
            font.setBold(true);
            return font;
        }
        case DropHighlightRole: return dropTarget;
        default: return {};
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_tree->LabelEdit() == static_cast<int16_t>(controls::TreeLabelEdit::Automatic) ? flags | Qt::ItemIsEditable
                                                                                           : flags;
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!NodeOf(index) || role != Qt::EditRole) return false;
    // The text goes alone, without its node, so the edit must have been started through
    // BeginLabelEdit first.
    return m_tree->UserEndLabelEdit(value.toString().toStdString());
}

bool TreeModel::BeginLabelEdit(const QModelIndex& index) {
    Node* node = NodeOf(index);
    return node && node->IsInTree() && m_tree->UserBeginLabelEdit(com::Ptr<Node>(node));
}

void TreeModel::CancelLabelEdit() { m_tree->UserCancelLabelEdit(); }

void TreeModel::OnInserted(Node& node) {
    const Node* parent = ParentOf(node);
    if (parent == m_lastPending) return;  // a fill: the branch is pending already
    // An unfetched branch needs no rows announced, as fetchMore reads it whole later; only its
    // shown parent may need an update, for a first child or when it is expanded.
    if (m_branches.contains(parent)) {
        m_lastPending = parent;
        m_pending.insert(parent);
        ScheduleFlush();
    } else if (parent && (parent->Children() == 1 || parent->Expanded()) && IndexOf(parent).isValid()) {
        m_touched.insert(parent);  // its expand button appears, or its rows when it is expanded
        ScheduleFlush();
    }
}

// Runs while the node still counts among its parent's children, so Children() == 1 means that the
// last one is going.
void TreeModel::OnRemoving(Node& node) {
    const Node* parent = ParentOf(node);
    Rows* rows = BranchOf(parent);
    const int row = rows ? rows->RowOf(&node) : -1;
    // No row: the branch is unfetched or the insert is still gathered. The node must leave
    // m_changedUnshown now, as AnnounceChangedWhilePending would later follow the pointer.
    if (row < 0) {
        if (const auto changed = m_changedUnshown.find(parent); changed != m_changedUnshown.end()) changed->second.erase(&node);
        Forget(&node);
        if (!rows && parent && parent->Children() == 1 && IndexOf(parent).isValid()) {
            m_touched.insert(parent);  // its expand button goes
            ScheduleFlush();
        }
        return;
    }
    beginRemoveRows(IndexOf(parent), row, row);
    // Erases only the node's own branch and those below it, so rows, which belongs to the parent,
    // stays valid for Erase.
    Forget(&node);
    rows->Erase(row);
    endRemoveRows();
}

void TreeModel::Forget(const Node* node) {
    m_touched.erase(node);
    const auto branch = m_branches.find(node);
    if (branch == m_branches.end()) return;
    // Children go first, while this branch still lists them; erasing their map entries leaves this
    // iterator valid. m_touched is cleared ahead of the early return because nodes without a
    // branch can be in it.
    for (const Node* child : branch->second.Rows()) Forget(child);
    m_pending.erase(node);
    m_changedUnshown.erase(node);
    if (m_lastPending == node) m_lastPending = nullptr;
    m_lastBranch = {};
    m_branches.erase(branch);
}

void TreeModel::Collapse(Node& node) {
    const int rows = m_branches.at(&node).Size();
    const QModelIndex index = IndexOf(&node);
    // Qt wants a non-empty range under a shown parent: 3 rows are announced as 0 to 2, while an
    // empty or unshown branch is dropped without signals.
    if (rows == 0 || !index.isValid()) return Forget(&node);
    beginRemoveRows(index, 0, rows - 1);
    Forget(&node);
    endRemoveRows();
}

void TreeModel::OnChanged(Node& node) {
    // With the branch dropped, canFetchMore is true again for a node with children, so the next
    // expansion reads it afresh.
    if (!node.Expanded() && m_branches.contains(&node)) Collapse(node);
    const QModelIndex index = IndexOf(&node);
    if (index.isValid()) {
        emit dataChanged(index, index);
        emit NodeStateChanged(index);
    } else if (const Node* parent = ParentOf(node); m_pending.contains(parent)) {
        // Nodes in an unfetched branch need no such record, because fetchMore announces the
        // expanded and selected ones itself.
        m_changedUnshown[parent].insert(&node);
    }
}

void TreeModel::OnReordered(const Node* parent) {
    if (!m_branches.contains(parent)) return;
    m_pending.insert(parent);
    ScheduleFlush();
}

void TreeModel::OnReset() {
    // With m_branches empty, rowCount is 0 and canFetchMore says yes for a filled tree, so views
    // read it again from the top.
    beginResetModel();
    m_branches.clear();
    m_pending.clear();
    m_touched.clear();
    m_changedUnshown.clear();
    m_lastPending = nullptr;
    m_lastBranch = {};
    endResetModel();
}

void TreeModel::FlushPending() {
    // Left set, this would make OnInserted return early for a branch no longer pending. Both sets
    // are likewise emptied before their loops, so changes made by listeners during the flush
    // gather for the next one.
    m_lastPending = nullptr;
    for (const Node* parent : std::exchange(m_pending, {})) {
        Rows* rows = BranchOf(parent);
        const QModelIndex parentIndex = IndexOf(parent);
        if (!rows || (parent && !parentIndex.isValid())) continue;
        Reconcile(parentIndex, *rows, ChildrenOf(parent));
        AnnounceChangedWhilePending(parent);
    }
    for (const Node* node : std::exchange(m_touched, {})) {
        const QModelIndex index = IndexOf(node);
        if (!index.isValid()) continue;
        if (node->Expanded()) fetchMore(index);  // an expanded leaf that got children shows them
        // Sent even when nothing was fetched, since the row's expand button may have come or gone.
        emit dataChanged(index, index);
    }
}

void TreeModel::AnnounceChangedWhilePending(const Node* parent) {
    std::unordered_set<const Node*> changed;
    if (const auto found = m_changedUnshown.find(parent); found != m_changedUnshown.end()) {
        changed = std::move(found->second);
        m_changedUnshown.erase(found);
    }
    if (const com::Ptr<Node> selected = m_tree->SelectedItem(); selected && ParentOf(*selected) == parent)
        changed.insert(selected.Get());
    for (const Node* node : changed)
        if (const QModelIndex index = IndexOf(node); index.isValid()) emit NodeStateChanged(index);
}

void TreeModel::AnnounceStates(const std::vector<Node*>& nodes) {
    // A view takes fresh rows as collapsed and unselected, so the other nodes already look right.
    for (Node* node : nodes)
        if (node->Expanded() || node->Selected()) emit NodeStateChanged(IndexOf(node));
}

}  // namespace qtfront
