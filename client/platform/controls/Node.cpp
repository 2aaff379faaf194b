/*
 * Implements a tree node whose keys, image values, selection and index are handled by its
 * TreeView, while texts, flags and links lie in the node. Accessors pass RequireLive before they
 * follow m_tree. Sibling order is lazy: a rename marks the parent's order stale, and whoever reads
 * links first calls EnsureOrder on the node that owns those children, which relinks them.
 * Top-level nodes hang from the tree's m_root, which the navigation methods never hand out: they
 * stop there or return nothing.
 */
#include "controls/Node.h"

#include "controls/Collation.h"
#include "controls/SystemColors.h"
#include "controls/TextOrder.h"
#include "controls/TreeView.h"

#include <algorithm>

namespace controls {

namespace {
constexpr int32_t ControlDeleted = 35605;
}

Node::Node(TreeView* tree, std::string_view key, std::string text)
    : m_tree(tree), m_foreColor(syscolor::WindowText), m_key(key), m_text(std::move(text)) {}

// A null m_tree marks a node that has been removed from its tree.
void Node::RequireLive() const {
    if (!m_tree) throw com::Error(ControlDeleted, "Node", "Control has been deleted");
}

// Follows m_tree unchecked, so callers must have passed RequireLive.
void Node::Changed() { m_tree->NodeChanged(com::Ptr<Node>(this)); }

std::string Node::Key() const {
    RequireLive();
    return std::string(m_key.View());
}

void Node::SetKey(std::string key) {
    RequireLive();
    // Left to the tree, because its key index compares through the node's own key and the two must
    // change together.
    m_tree->Rekey(*this, key);
}

const std::string& Node::Text() const {
    RequireLive();
    return m_text;
}

void Node::SetText(std::string text) {
    RequireLive();
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
    // The text decides this node's place among its siblings, so the parent's order goes stale, not
    // its own.
    if (m_parent) m_parent->MarkOrderStale();
}

const com::Variant& Node::Tag() const {
    RequireLive();
    // The getter returns a reference, so nodes without a tag share one lasting empty value.
    static const com::Variant none;
    return m_tag ? *m_tag : none;
}

void Node::SetTag(com::Variant tag) {
    RequireLive();
    // Assigning into the existing value keeps references from Tag() valid; setting Empty on a node
    // without a tag allocates nothing.
    if (m_tag) *m_tag = std::move(tag);
    else if (!tag.IsEmpty()) m_tag = std::make_unique<com::Variant>(std::move(tag));
}

const com::Variant& Node::Image() const {
    RequireLive();
    return m_tree->m_imageValues.At(m_image);
}

void Node::SetImage(com::Variant image) { SetImageSlot(m_image, image); }

const com::Variant& Node::SelectedImage() const {
    RequireLive();
    return m_tree->m_imageValues.At(m_selectedImage);
}

void Node::SetSelectedImage(com::Variant image) { SetImageSlot(m_selectedImage, image); }

void Node::SetImageSlot(uint32_t& slot, const com::Variant& image) {
    RequireLive();
    // Validated first, so that a refused image leaves the slot as it was.
    m_tree->ValidateImage(image);
    // The slot holds only the number of the value, which the getters turn back with At.
    slot = m_tree->m_imageValues.Hold(image);
    Changed();
}

int32_t Node::ForeColor() const {
    RequireLive();
    return m_foreColor;
}

void Node::SetForeColor(int32_t color) {
    RequireLive();
    m_foreColor = color;
    Changed();
}

bool Node::Bold() const {
    RequireLive();
    return m_bold;
}

void Node::SetBold(bool bold) {
    RequireLive();
    m_bold = bold;
    Changed();
}

bool Node::Expanded() const {
    RequireLive();
    return m_expanded;
}

void Node::SetExpanded(bool expanded) {
    RequireLive();
    if (expanded == m_expanded) return;
    // Set before anyone is told, so handlers read the new state and one that sets the same value
    // again returns at the check above.
    m_expanded = expanded;
    Changed();
    const com::Ptr<Node> self(this);
    if (expanded) m_tree->Expand(self);
    else m_tree->Collapse(self);
}

bool Node::Selected() const {
    RequireLive();
    return m_tree->m_selected == this;
}

void Node::SetSelected(bool selected) {
    RequireLive();
    // Clearing the flag on a node that is not selected leaves the tree's selection alone.
    if (selected) m_tree->SetSelectedItem(com::Ptr<Node>(this));
    else if (Selected()) m_tree->SetSelectedItem(nullptr);
}

bool Node::Sorted() const {
    RequireLive();
    return m_sorted;
}

void Node::SetSorted(bool sorted) {
    RequireLive();
    if (sorted == m_sorted) return;
    if (!sorted) EnsureOrder();  // turning sorting off keeps the order it last showed
    m_sorted = sorted;
    if (sorted) MarkOrderStale();
}

void Node::MarkOrderStale() {
    // Fewer than two children have only one order. An order already stale has been announced, so
    // renaming 100 children with no read between raises ChildrenReordered once.
    if (!m_sorted || m_orderStale || m_childCount < 2) return;
    m_orderStale = true;
    // A null node stands for the top level, which keeps m_root hidden from listeners.
    m_tree->ChildrenReordered(m_tree->m_root.Get() == this ? nullptr : com::Ptr<Node>(this));
}

// Sorts the children by text and rewrites their links. It is const because reading calls it; the
// members it changes are mutable.
void Node::EnsureOrder() const {
    if (!m_orderStale) return;
    m_orderStale = false;
    std::vector<Node*> children;
    children.reserve(static_cast<std::size_t>(m_childCount));
    auto collect = [&children](Node& child) { children.push_back(&child); };
    // Collected in the present link order, which is the order that children with equal texts keep.
    ForEachChild(collect);
    const std::shared_ptr<const Collation> collation = Collation::User();
    TextOrder order(*collation, children.size());
    // Added in the same sequence as children, so the positions that come back index that vector:
    // texts b, a, c give 1, 0, 2 and so a, b, c.
    for (const Node* child : children) order.Add(child->m_text);
    const std::size_t count = children.size();
    auto sorted = std::make_unique_for_overwrite<Node*[]>(count);
    std::size_t at = 0;
    for (const uint32_t position : order.Sorted()) sorted[at++] = children[position];
    // In text order the nodes lie anywhere in memory: each is asked for a few links ahead.
    Node* previous = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (constexpr std::size_t kAhead = 8; i + kAhead < count) sorted[i + kAhead]->Prefetch();
        Node* child = sorted[i];
        // The first child gets a null m_previous, since previous starts out null.
        child->m_previous = previous;
        if (previous) previous->m_next = child;
        previous = child;
    }
    m_firstChild = count == 0 ? nullptr : sorted[0];
    m_lastChild = previous;
    // The last child may still point at the one that followed it in the old order, and a walk
    // along the links would then not end.
    if (previous) previous->m_next = nullptr;
    // From here ForEachChild reads the array instead of the links, until ChildrenLinked drops it.
    m_orderedChildren = std::move(sorted);
}

int32_t Node::Index() const {
    RequireLive();
    return static_cast<int32_t>(m_tree->IndexOf(*this) + 1);
}

com::Ptr<Node> Node::Parent() const {
    RequireLive();
    return m_parent == m_tree->m_root.Get() ? nullptr : com::Ptr<Node>(m_parent);
}

com::Ptr<Node> Node::Child() const {
    RequireLive();
    EnsureOrder();
    return com::Ptr<Node>(m_firstChild);
}

int32_t Node::Children() const {
    RequireLive();
    return m_childCount;
}

com::Ptr<Node> Node::Next() const {
    RequireLive();
    // The links between siblings belong to the parent's order. A top-level node has m_root as its
    // parent, so this also works there.
    m_parent->EnsureOrder();
    return com::Ptr<Node>(m_next);
}

com::Ptr<Node> Node::Previous() const {
    RequireLive();
    m_parent->EnsureOrder();
    return com::Ptr<Node>(m_previous);
}

com::Ptr<Node> Node::FirstSibling() const {
    RequireLive();
    m_parent->EnsureOrder();
    return com::Ptr<Node>(m_parent->m_firstChild);
}

com::Ptr<Node> Node::LastSibling() const {
    RequireLive();
    m_parent->EnsureOrder();
    return com::Ptr<Node>(m_parent->m_lastChild);
}

com::Ptr<Node> Node::Root() const {
    RequireLive();
    const Node* node = this;
    while (node->m_parent != m_tree->m_root.Get()) node = node->m_parent;
    return com::Ptr<Node>(const_cast<Node*>(node));
}

std::string Node::FullPath() const {
    RequireLive();
    std::string path = m_text;
    // Built from the node upwards, putting each ancestor in front: C, then B\C, then A\B\C. The
    // text of m_root is left out.
    for (const Node* node = m_parent; node != m_tree->m_root.Get(); node = node->m_parent)
        path = node->m_text + "\\" + path;
    return path;
}

int32_t Node::Level() const {
    RequireLive();
    int32_t level = 0;
    // Counts the ancestors below m_root: none for a top-level node, 2 for C in A\B\C.
    for (const Node* node = m_parent; node != m_tree->m_root.Get(); node = node->m_parent) ++level;
    return level;
}

std::vector<com::Ptr<Node>> Node::ChildNodes() const {
    RequireLive();
    EnsureOrder();
    std::vector<com::Ptr<Node>> children;
    children.reserve(static_cast<std::size_t>(m_childCount));
    // Takes a reference to each child, so the nodes in the list outlive a change to the tree,
    // unlike those passed by VisitChildren.
    auto take = [&children](Node& child) { children.emplace_back(&child); };
    ForEachChild(take);
    return children;
}

const com::DispatchTable<Node>& Node::Members() {
    // Text has DISPID_VALUE, which makes it the default member.
    static const com::DispatchTable<Node> table{
        com::Get(com::DISPID_VALUE, "Text", &Node::Text), com::Let(com::DISPID_VALUE, "Text", &Node::SetText),
        com::Get(1, "Key", &Node::Key),                   com::Let(1, "Key", &Node::SetKey),
        com::Get(2, "Tag", &Node::Tag),                   com::Let(2, "Tag", &Node::SetTag),
        com::Get(3, "Image", &Node::Image),               com::Let(3, "Image", &Node::SetImage),
        com::Get(4, "SelectedImage", &Node::SelectedImage), com::Let(4, "SelectedImage", &Node::SetSelectedImage),
        com::Get(5, "Expanded", &Node::Expanded),         com::Let(5, "Expanded", &Node::SetExpanded),
        com::Get(6, "Selected", &Node::Selected),         com::Let(6, "Selected", &Node::SetSelected),
        com::Get(7, "Sorted", &Node::Sorted),             com::Let(7, "Sorted", &Node::SetSorted),
        com::Get(8, "ForeColor", &Node::ForeColor),       com::Let(8, "ForeColor", &Node::SetForeColor),
        com::Get(9, "Bold", &Node::Bold),                 com::Let(9, "Bold", &Node::SetBold),
        com::Get(10, "Index", &Node::Index),              com::Get(11, "Parent", &Node::Parent),
        com::Get(12, "Child", &Node::Child),              com::Get(13, "Children", &Node::Children),
        com::Get(14, "Next", &Node::Next),                com::Get(15, "Previous", &Node::Previous),
        com::Get(16, "FirstSibling", &Node::FirstSibling), com::Get(17, "LastSibling", &Node::LastSibling),
        com::Get(18, "Root", &Node::Root),                com::Get(19, "FullPath", &Node::FullPath),
    };
    return table;
}

}  // namespace controls
