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

QModelIndex TreeModel::IndexOf(const Node* node) const {
    if (!node) return {};
    const auto branch = m_branches.find(ParentOf(*node));
    if (branch == m_branches.end()) return {};
    const int row = branch->second.RowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<Node*>(node));
}

std::vector<Node*> TreeModel::ChildrenOf(const Node* parent) const {
    const std::vector<com::Ptr<Node>> children = parent ? parent->ChildNodes() : m_tree->RootNodes();
    std::vector<Node*> rows;
    rows.reserve(children.size());
    for (const com::Ptr<Node>& child : children) rows.push_back(child.Get());
    return rows;
}

TreeModel::Rows* TreeModel::BranchOf(const Node* parent) {
    const auto branch = m_branches.find(parent);
    return branch == m_branches.end() ? nullptr : &branch->second;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    const auto branch = m_branches.find(NodeOf(parent));
    if (column != 0 || branch == m_branches.end() || row < 0 || row >= branch->second.Size()) return {};
    return createIndex(row, column, branch->second.At(row));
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
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TreeModel::OnInserted(Node& node) {
    const Node* parent = ParentOf(node);
    if (m_branches.contains(parent)) {
        m_pending.insert(parent);
        ScheduleFlush();
    } else if (parent && (parent->Children() == 1 || parent->Expanded()) && IndexOf(parent).isValid()) {
        m_touched.insert(parent);  // its expand button appears, or its rows when it is expanded
        ScheduleFlush();
    }
}

void TreeModel::OnRemoving(Node& node) {
    const Node* parent = ParentOf(node);
    Rows* rows = BranchOf(parent);
    const int row = rows ? rows->RowOf(&node) : -1;
    if (row < 0) {
        Forget(&node);
        if (!rows && parent && parent->Children() == 1 && IndexOf(parent).isValid()) {
            m_touched.insert(parent);  // its expand button goes
            ScheduleFlush();
        }
        return;
    }
    beginRemoveRows(IndexOf(parent), row, row);
    Forget(&node);
    rows->Erase(row);
    endRemoveRows();
}

void TreeModel::Forget(const Node* node) {
    m_touched.erase(node);
    const auto branch = m_branches.find(node);
    if (branch == m_branches.end()) return;
    for (const Node* child : branch->second.Rows()) Forget(child);
    m_pending.erase(node);
    m_branches.erase(branch);
}

void TreeModel::Collapse(Node& node) {
    const int rows = m_branches.at(&node).Size();
    const QModelIndex index = IndexOf(&node);
    if (rows == 0 || !index.isValid()) return Forget(&node);
    beginRemoveRows(index, 0, rows - 1);
    Forget(&node);
    endRemoveRows();
}

void TreeModel::OnChanged(Node& node) {
    if (!node.Expanded() && m_branches.contains(&node)) Collapse(node);
    const QModelIndex index = IndexOf(&node);
    if (!index.isValid()) return;
    emit dataChanged(index, index);
    emit NodeStateChanged(index);
}

void TreeModel::OnReordered(const Node* parent) {
    if (!m_branches.contains(parent)) return;
    m_pending.insert(parent);
    ScheduleFlush();
}

void TreeModel::OnReset() {
    beginResetModel();
    m_branches.clear();
    m_pending.clear();
    m_touched.clear();
    endResetModel();
}

void TreeModel::FlushPending() {
    for (const Node* parent : std::exchange(m_pending, {})) {
        Rows* rows = BranchOf(parent);
        const QModelIndex parentIndex = IndexOf(parent);
        if (!rows || (parent && !parentIndex.isValid())) continue;
        AnnounceStates(Reconcile(parentIndex, *rows, ChildrenOf(parent)));
    }
    for (const Node* node : std::exchange(m_touched, {})) {
        const QModelIndex index = IndexOf(node);
        if (!index.isValid()) continue;
        if (node->Expanded()) fetchMore(index);  // an expanded leaf that got children shows them
        emit dataChanged(index, index);
    }
}

void TreeModel::AnnounceStates(const std::vector<Node*>& nodes) {
    for (Node* node : nodes)
        if (node->Expanded() || node->Selected()) emit NodeStateChanged(IndexOf(node));
}

}  // namespace qtfront
