#pragma once
// Node: one node of a TreeView. Its children form a list in display order; while the node is
// Sorted that order is text order (stable, by the person's collation without regard to case),
// kept lazily: adds and renames only mark the order stale, and it is sorted when next read. A
// removed node answers nothing (35605).

#include "controls/InlineText.h"
#include "controls/NodePool.h"

#include "com/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace controls {

class TreeView;

class Node final : public com::Object<Node> {
public:
    Node(TreeView* tree, std::string_view key, std::string text);

    // Nodes live in their tree's pool (com::MakeIn); the last release hands the block back there.
    static void* operator new(std::size_t size, NodePool& pool) { return pool.Allocate(size); }
    static void operator delete(void* block, NodePool&) noexcept { NodePool::Free(block); }
    static void operator delete(void* block) noexcept { NodePool::Free(block); }

    std::string Key() const;
    void SetKey(std::string key);  // an empty key removes it; another node's key fails with 35602
    const std::string& Text() const;
    void SetText(std::string text);
    const com::Variant& Tag() const;
    void SetTag(com::Variant tag);
    // Keys (or positions) of the tree's ImageList; no ImageList fails with 35613, a key it lacks
    // with 35601. Empty clears.
    const com::Variant& Image() const;
    void SetImage(com::Variant image);
    const com::Variant& SelectedImage() const;
    void SetSelectedImage(com::Variant image);
    int32_t ForeColor() const;  // OLE colour; default window text
    void SetForeColor(int32_t color);
    bool Bold() const;
    void SetBold(bool bold);

    bool Expanded() const;
    void SetExpanded(bool expanded);  // raises the tree's Expand or Collapse when it changes
    bool Selected() const;
    void SetSelected(bool selected);  // True makes it the tree's SelectedItem
    bool Sorted() const;
    void SetSorted(bool sorted);

    int32_t Index() const;  // position in the tree's Nodes, from 1
    com::Ptr<Node> Parent() const;
    com::Ptr<Node> Child() const;  // first child
    int32_t Children() const;      // number of children
    com::Ptr<Node> Next() const;
    com::Ptr<Node> Previous() const;
    com::Ptr<Node> FirstSibling() const;
    com::Ptr<Node> LastSibling() const;
    com::Ptr<Node> Root() const;  // the top-level ancestor
    std::string FullPath() const;  // texts from the top, joined by "\"
    int32_t Level() const;         // 0 for a top-level node

    std::vector<com::Ptr<Node>> ChildNodes() const;  // in display order
    // Calls visit(Node&) for each child in display order without taking references, for views
    // that read a large branch; visit must not change the tree.
    template <class Visit>
    void VisitChildren(Visit&& visit) const {
        RequireLive();
        EnsureOrder();
        ForEachChild(visit);
    }
    // The same in the order last shown, without sorting a stale order first: for walks that do not
    // show the order (what a branch holds, by key).
    template <class Visit>
    void VisitChildrenAsStored(Visit&& visit) const {
        RequireLive();
        ForEachChild(visit);
    }
    bool IsInTree() const { return m_tree != nullptr; }
    // Asks for what a view reads of the node ahead of use, so that a view walking many rows
    // overlaps their cache misses.
    void Prefetch() const { __builtin_prefetch(&m_tree); __builtin_prefetch(&m_slot); }
    TreeView* Tree() const { return m_tree; }

    static const com::DispatchTable<Node>& Members();

private:
    friend class TreeView;

    void RequireLive() const;
    void SetImageSlot(uint32_t& slot, const com::Variant& image);
    void EnsureOrder() const;  // sorts the children when the order is stale
    // The children in their current order, from the array the last sort left while it holds.
    template <class Visit>
    void ForEachChild(Visit& visit) const {
        if (m_orderedChildren) {
            // Asking for nodes a little ahead lets their cache misses overlap.
            constexpr std::size_t kAhead = 8;
            const auto count = static_cast<std::size_t>(m_childCount);
            for (std::size_t i = 0; i < count; ++i) {
                if (i + kAhead < count) m_orderedChildren[i + kAhead]->Prefetch();
                visit(*m_orderedChildren[i]);
            }
            return;
        }
        for (Node* child = m_firstChild; child; child = child->m_next) visit(*child);
    }
    void ChildrenLinked() { m_orderedChildren.reset(); }  // a child came or went: the array is off
    void MarkOrderStale();
    void Changed();

    // What walks and layouts read of every node comes first, so it shares few cache lines.
    TreeView* m_tree;
    // Links; the tree owns every node, so they are plain pointers.
    Node* m_parent = nullptr;
    mutable Node* m_firstChild = nullptr;
    mutable Node* m_lastChild = nullptr;
    mutable Node* m_next = nullptr;
    mutable Node* m_previous = nullptr;
    int32_t m_childCount = 0;
    bool m_expanded = false;
    bool m_sorted = false;
    mutable bool m_orderStale = false;
    bool m_bold = false;
    uint32_t m_slot = 0;  // position in the tree's node order, 0-based
    int32_t m_foreColor;
    // The children (m_childCount of them) in link order as the last sort left them, gone once a
    // child comes or goes. A large sorted branch lies in memory in the order it was added, not in
    // text order: reading it from an array touches the nodes independently instead of one
    // dependent load after another. A pointer, not a vector: most nodes have no sorted children.
    mutable std::unique_ptr<Node*[]> m_orderedChildren;

    // GUID keys fit inline: the key index compares through the node, so a lookup reads no other block.
    InlineText<44> m_key;
    std::string m_text;
    // Most nodes carry no Tag: it is made on the first one set and then kept, so that the value
    // Tag() returned stays where it is.
    std::unique_ptr<com::Variant> m_tag;
    // Images by their number in the tree's ImageValues (0: none): many nodes share few images.
    uint32_t m_image = 0;
    uint32_t m_selectedImage = 0;
};

}  // namespace controls
