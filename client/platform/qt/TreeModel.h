#pragma once
// TreeModel: a TreeView control model as a Qt item model. The control stays the single truth: the
// adapter reads it lazily and follows its change notifications. A branch is read when a view
// first asks for it (fetchMore) and forgotten again when its node collapses, so a hidden or
// collapsed branch costs the views nothing; rows are the control's nodes themselves (the index's
// internal pointer), so items keep their identity across inserts, removals and sorts. Renaming
// in place goes to the control as the person's label edit, which may refuse it.

#include "controls/Connections.h"
#include "qt/ItemModelBase.h"
#include "qt/LabelEdits.h"

#include "controls/TreeView.h"

#include <unordered_map>
#include <unordered_set>

namespace qtfront {

class TreeModel final : public ItemModelBase, public LabelEdits {
    Q_OBJECT
public:
    static constexpr int DropHighlightRole = Qt::UserRole + 1;  // bool: the drop target

    explicit TreeModel(com::Ptr<controls::TreeView> tree, QObject* parent = nullptr);
    ~TreeModel() override;

    const com::Ptr<controls::TreeView>& Tree() const { return m_tree; }
    controls::Node* NodeOf(const QModelIndex& index) const;  // nullptr for the top
    QModelIndex IndexOf(const controls::Node* node) const;    // invalid while not shown
    bool IsFetched(const controls::Node* node) const { return m_branches.contains(node); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;  // ends a label edit
    bool BeginLabelEdit(const QModelIndex& index) override;  // false: the tree refuses the rename
    void CancelLabelEdit() override;

signals:
    // The node's expanded or selected state may now differ from what the views show.
    void NodeStateChanged(const QModelIndex& index);

private:
    using Rows = ShownRows<controls::Node>;

    static const controls::Node* ParentOf(const controls::Node& node);  // nullptr at the top
    std::vector<controls::Node*> ChildrenOf(const controls::Node* parent) const;  // the control's order
    Rows* BranchOf(const controls::Node* parent);
    void OnInserted(controls::Node& node);
    void OnRemoving(controls::Node& node);
    void OnChanged(controls::Node& node);
    void OnReordered(const controls::Node* parent);
    void OnReset();
    void Forget(const controls::Node* node);  // drops the node's branch and every branch below it
    void Collapse(controls::Node& node);
    void FlushPending() override;
    void AnnounceStates(const std::vector<controls::Node*>& nodes);
    void AnnounceChangedWhilePending(const controls::Node* parent);
    QVariant Decoration(const controls::Node& node) const;

    com::Ptr<controls::TreeView> m_tree;
    std::unordered_map<const controls::Node*, Rows> m_branches;  // fetched branches by parent
    std::unordered_set<const controls::Node*> m_pending;  // fetched branches with gathered changes
    std::unordered_set<const controls::Node*> m_touched;  // shown nodes whose unfetched branch changed
    // Nodes not shown yet (their insert is gathered) that changed meanwhile, by parent: only they
    // and the selected node can need their state announced when the gathered rows arrive.
    std::unordered_map<const controls::Node*, std::unordered_set<const controls::Node*>> m_changedUnshown;
    const controls::Node* m_lastPending = nullptr;  // the branch the last insert went to, already pending
    mutable std::pair<const controls::Node*, const Rows*> m_lastBranch{};  // index()'s last lookup
    controls::Connections m_connections;
};

}  // namespace qtfront
