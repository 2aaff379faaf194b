/*
 * Keeps a tree of nodes under a hidden root, works out which rows show, and turns mouse and
 * keyboard input into events and changes. m_order holds the nodes in the order they were added,
 * m_byKey finds them by key, and the links between parents, siblings and children give the shape;
 * Add, Remove and Clear must keep all three in step. Rows are not cached: CollectVisible lists
 * them afresh when a position or a neighbour is wanted. Event handlers may remove nodes or let go
 * of the tree, so code that goes on after an event holds counted references and asks IsInTree
 * again.
 */
#include "controls/TreeView.h"

#include "com/KeepAlive.h"

#include "controls/ControlErrors.h"
#include "controls/KeyCodes.h"
#include "controls/Nodes.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {
constexpr const char* kSource = "TreeView";
constexpr int16_t LeftButton = 1;

// An argument left out and an empty Variant both mean "no image", so neither needs an image list.
bool IsNoImage(const com::Variant& image) { return image.IsMissing() || image.IsEmpty(); }
}  // namespace

// The root has no key and never enters m_order or m_byKey: it serves as the parent of the top
// level but cannot be reached by position or key.
TreeView::TreeView()
    : m_pool(NodePool::Open()),
      m_root(com::MakeIn<Node>(m_pool, this, std::string(), std::string())),
      m_font(com::Make<controls::Font>()) {}

// The nodes go back to the pool as the members go; the pool itself goes with its last node.
TreeView::~TreeView() {
    // Callers may still hold nodes when the tree goes, and those must not keep a pointer to it.
    // Removed nodes have left empty slots, hence the test.
    for (const com::Ptr<Node>& node : m_order)
        if (node) node->m_tree = nullptr;
    m_root->m_tree = nullptr;
    m_pool.Close();
}

com::Ptr<controls::Nodes> TreeView::Nodes() { return com::Make<controls::Nodes>(com::Ptr<TreeView>(this)); }

// The kind of the Variant decides: an object must be a node of this tree, a string is taken as a
// key (even "3"), and the rest is read as a position counted from 1. Whatever cannot be found
// throws, so callers need no null check.
Node* TreeView::ResolveNode(const com::Variant& indexOrKeyOrNode) const {
    if (indexOrKeyOrNode.IsObject()) {
        com::Ptr<Node> node = indexOrKeyOrNode.ToObject<Node>();
        if (!node || node->m_tree != this) throw com::Error::Runtime(err::ElementNotFound, kSource);
        return node.Get();
    }
    if (indexOrKeyOrNode.IsString()) {
        Node* found = m_byKey.Find(indexOrKeyOrNode.StringValue());
        if (!found) throw com::Error::Runtime(err::ElementNotFound, kSource);
        return found;
    }
    const int32_t index = indexOrKeyOrNode.ToLong();
    if (index < 1 || index > Count()) throw com::Error::Runtime(err::ElementNotFound, kSource);
    // Positions count nodes, not slots. With A, an empty slot and C, position 2 means C, which
    // lies at index 1 only once the hole is closed.
    Compact();
    return m_order[static_cast<std::size_t>(index - 1)].Get();
}

// Images, relative and relationship are checked before the node is made, and the key before the
// node is stored, so a refused Add leaves the order, the key index and the links as they were.
com::Ptr<Node> TreeView::Add(const com::Variant& relative, std::optional<int16_t> relationship, const std::string& key,
                             const std::string& text, const com::Variant& image, const com::Variant& selectedImage) {
    if (!IsNoImage(image)) ValidateImage(image);
    if (!IsNoImage(selectedImage)) ValidateImage(selectedImage);
    // In a large tree the key's slot is a cache miss: asked for first, it arrives while the
    // relative is found and the node is made.
    const HashedKey hashedKey(key);
    if (!key.empty()) m_byKey.Prefetch(hashedKey);
    const auto how = static_cast<TreeRelationship>(relationship.value_or(static_cast<int16_t>(TreeRelationship::Next)));
    Node* parent = m_root.Get();
    Node* before = nullptr;
    // Without a relative the node joins the top level: at the front for First, at the end for any
    // other relationship.
    if (relative.IsMissing() || relative.IsEmpty()) {
        if (how == TreeRelationship::First) before = parent->m_firstChild;
    } else {
        Node* other = ResolveNode(relative);
        // Link puts the node in front of before, or at the end when that is null. Among A, B, C
        // with B as the relative, Next gives C and Previous gives B; Next of C gives null, so the
        // node goes last.
        switch (how) {
            case TreeRelationship::First: parent = other->m_parent; before = parent->m_firstChild; break;
            case TreeRelationship::Last: parent = other->m_parent; break;
            case TreeRelationship::Next: parent = other->m_parent; before = other->m_next; break;
            case TreeRelationship::Previous: parent = other->m_parent; before = other; break;
            case TreeRelationship::Child: parent = other; break;
            default: throw com::Error::Runtime(com::err::InvalidArgument, kSource, "relationship");
        }
    }
    const uint32_t imageNumber = m_imageValues.Hold(image);
    const uint32_t selectedImageNumber = m_imageValues.Hold(selectedImage);
    com::Ptr<Node> node = com::MakeIn<Node>(m_pool, this, key, text);
    // One hash step both tests and claims the key; a refused node just goes.
    if (!key.empty() && !m_byKey.Insert(*node, hashedKey)) {
        node->m_tree = nullptr;
        throw com::Error::Runtime(err::KeyNotUnique, kSource);
    }
    node->m_image = imageNumber;
    node->m_selectedImage = selectedImageNumber;
    // Removals leave holes in the order; they are closed when the order is read by position or,
    // here, before it would grow past twice what it holds. Removing nodes alone never compacts: it
    // would touch every node left, only for the next removal to open another hole.
    if (m_holes > 1024 && m_holes * 2 > m_order.size()) Compact();
    // The slot lets Detach empty the node's place in m_order without searching for it.
    node->m_slot = static_cast<uint32_t>(m_order.size());
    m_order.push_back(node);
    Link(node.Get(), parent, before);
    NodeInserted(node);
    parent->MarkOrderStale();  // after the insert, so a view hears of the row before the reorder
    return node;
}

// Joins node to parent's children in front of before, or last when before is null. Where a
// neighbour is missing, the parent's first or last pointer is set instead, which also covers a
// parent with no children. The node must not be linked elsewhere, since old neighbours are not
// mended here.
void TreeView::Link(Node* node, Node* parent, Node* before) {
    node->m_parent = parent;
    node->m_next = before;
    node->m_previous = before ? before->m_previous : parent->m_lastChild;
    if (node->m_previous) node->m_previous->m_next = node;
    else parent->m_firstChild = node;
    if (before) before->m_previous = node;
    else parent->m_lastChild = node;
    ++parent->m_childCount;
    parent->ChildrenLinked();
}

// Closes the gap among the siblings. The node keeps its m_parent and its own children, which
// Remove still walks afterwards.
void TreeView::Unlink(Node* node) {
    Node* parent = node->m_parent;
    if (node->m_previous) node->m_previous->m_next = node->m_next;
    else parent->m_firstChild = node->m_next;
    if (node->m_next) node->m_next->m_previous = node->m_previous;
    else parent->m_lastChild = node->m_previous;
    --parent->m_childCount;
    parent->ChildrenLinked();
    node->m_next = node->m_previous = nullptr;
}

com::Ptr<Node> TreeView::Item(const com::Variant& indexOrKeyOrNode) const {
    return com::Ptr<Node>(ResolveNode(indexOrKeyOrNode));
}

// Gives null for an unknown key, where Item throws.
com::Ptr<Node> TreeView::Find(std::string_view key) const {
    return com::Ptr<Node>(m_byKey.Find(key));
}

void TreeView::Remove(const com::Variant& indexOrKeyOrNode) {
    const com::Ptr<Node> top(ResolveNode(indexOrKeyOrNode));
    // Unlinking writes to both neighbours, which in a large sorted branch lie anywhere in memory:
    // asked for now, their misses overlap each other and the notification.
    if (top->m_previous) __builtin_prefetch(&top->m_previous->m_next, 1);
    if (top->m_next) __builtin_prefetch(&top->m_next->m_previous, 1);
    // Raised while the branch is still linked, so a view can find the rows it is about to lose.
    NodeRemoving(top);
    // A top row inside the branch gives way to the removed node's parent. A top-level node has
    // just the hidden root above it, so null is stored, which FirstVisible takes as the first
    // top-level node. This needs the parent links, so it comes before the branch is taken apart.
    if (IsInBranch(m_firstVisible, *top)) m_firstVisible = top->m_parent == m_root.Get() ? nullptr : top->m_parent;
    Unlink(top.Get());
    // The branch goes depth first without recursion, so a deep tree cannot exhaust the stack.
    std::vector<Node*> pending{top.Get()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // The children are gathered before Detach, which may drop the last reference to their
        // parent. They themselves stay alive through their own slots in m_order.
        for (Node* child = node->m_firstChild; child; child = child->m_next) pending.push_back(child);
        Detach(node);
    }
}

void TreeView::Detach(Node* node) {
    if (node == m_selected) m_selected = nullptr;
    if (node == m_dropHighlight) m_dropHighlight = nullptr;
    // The index reads keys through the nodes, so the node must leave it while it still exists.
    if (!node->m_key.Empty()) m_byKey.Erase(*node);
    node->m_tree = nullptr;
    node->m_orderedChildren.reset();
    // Held in a local, so a node whose last reference this was is destroyed at the end of the
    // method and not halfway through.
    const com::Ptr<Node> keepAlive = std::move(m_order[node->m_slot]);  // the slot stays empty until compacted
    ++m_holes;
}

void TreeView::Clear() {
    for (const com::Ptr<Node>& node : m_order)
        if (node) node->m_tree = nullptr;
    m_order.clear();
    m_holes = 0;
    m_byKey.Clear();
    // These are plain pointers that keep nothing alive, so they must not outlast the nodes just
    // released.
    m_selected = m_dropHighlight = m_firstVisible = nullptr;
    m_root->m_firstChild = m_root->m_lastChild = nullptr;
    m_root->m_childCount = 0;
    m_root->ChildrenLinked();
    // One Reset stands for the whole removal; NodeRemoving is not raised for the single nodes.
    Reset();
}

// Closes the holes and renumbers the slots, keeping the order: A, empty, C, empty, E becomes A, C,
// E in slots 0, 1, 2. It is const because readers call it and the order they see does not change.
void TreeView::Compact() const {
    if (m_holes == 0) return;
    std::size_t kept = 0;
    for (com::Ptr<Node>& node : m_order) {
        if (!node) continue;
        node->m_slot = static_cast<uint32_t>(kept);
        m_order[kept++] = std::move(node);
    }
    m_order.resize(kept);
    m_holes = 0;
}

// Counted from 0, one less than the position ResolveNode accepts. Compacting first makes the slot
// number equal to the position.
std::size_t TreeView::IndexOf(const Node& node) const {
    Compact();
    return node.m_slot;
}

void TreeView::Rekey(Node& node, std::string_view key) {
    // A key that differs from the node's own only in case, such as "abc" to "ABC", skips the
    // search, which would find the node itself and refuse the change.
    if (!key.empty() && !com::EqualsNoCase(key, node.m_key.View()) && m_byKey.Contains(key))
        throw com::Error::Runtime(err::KeyNotUnique, kSource);
    // The index reads keys through the nodes: the old one leaves before the text changes.
    if (!node.m_key.Empty()) m_byKey.Erase(node);
    // The node is out of the index at this point. If Assign throws, it has to go back under its
    // old key, or it would stay in the tree but no longer be found.
    try {
        node.m_key.Assign(key);
    } catch (...) {
        if (!node.m_key.Empty()) m_byKey.Insert(node);  // Assign changed nothing
        throw;
    }
    if (!node.m_key.Empty()) m_byKey.Insert(node);
    NodeChanged(com::Ptr<Node>(&node));
}

std::vector<com::Ptr<Node>> TreeView::RootNodes() const { return m_root->ChildNodes(); }

std::vector<com::Ptr<Node>> TreeView::AllNodes() const {
    // Without this the copy would hold null entries where nodes were removed.
    Compact();
    return {m_order.begin(), m_order.end()};
}

// The top level is the hidden root's list of children, so its sorting is that node's setting.
bool TreeView::Sorted() const { return m_root->m_sorted; }

void TreeView::SetSorted(bool sorted) { m_root->SetSorted(sorted); }

void TreeView::SetSelectedItem(const com::Ptr<Node>& node) {
    Node* target = node ? ResolveNode(com::Variant(node)) : nullptr;
    if (target == m_selected) return;
    // Held by reference because a NodeChanged handler may remove the node. The new selection is
    // stored before either notification, so both handlers see it in place. NodeClick is left to
    // the mouse and keyboard paths.
    const com::Ptr<Node> previous(m_selected);
    m_selected = target;
    if (previous) NodeChanged(previous);
    if (node) NodeChanged(node);
}

void TreeView::SetDropHighlight(const com::Ptr<Node>& node) {
    Node* target = node ? ResolveNode(com::Variant(node)) : nullptr;
    if (target == m_dropHighlight) return;
    const com::Ptr<Node> previous(m_dropHighlight);
    m_dropHighlight = target;
    if (previous) NodeChanged(previous);
    if (node) NodeChanged(node);
}

void TreeView::SetImageList(com::Ptr<controls::ImageList> imageList) {
    m_imageList = std::move(imageList);
    Changed();
}

void TreeView::SetFont(com::Ptr<controls::Font> font) {
    if (!font) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "a font is required");
    m_font = std::move(font);
    Changed();
}

void TreeView::ValidateImage(const com::Variant& image) const {
    if (IsNoImage(image)) return;
    if (!m_imageList) throw err::Raise(err::ImageListNotSet, kSource);
    if (!m_imageList->Exists(image)) throw com::Error::Runtime(err::ElementNotFound, kSource);
}

com::Ptr<Picture> TreeView::PictureOf(const com::Variant& image) const {
    // Unlike ValidateImage this does not throw: the image list can be replaced after a node got
    // its image, and an image the new list lacks simply shows nothing.
    if (IsNoImage(image) || !m_imageList || !m_imageList->Exists(image)) return {};
    return m_imageList->Item(image)->Picture();
}

// Lists the rows below parent from top to bottom, each node followed by its children if it is
// expanded: with A open over a1, then B, the result is A, a1, B. The parent itself is left out, so
// the hidden root can be passed. It recurses once per open level.
void TreeView::CollectVisible(const Node& parent, std::vector<Node*>& out) const {
    parent.EnsureOrder();
    auto collect = [&](Node& child) {
        out.push_back(&child);
        if (child.m_expanded) CollectVisible(child, out);
    };
    parent.ForEachChild(collect);
}

// The top counts as part of its own branch; a null node is in none.
bool TreeView::IsInBranch(const Node* node, const Node& top) {
    for (; node; node = node->m_parent)
        if (node == &top) return true;
    return false;
}

com::Ptr<Node> TreeView::FirstVisible() const {
    Node* shown = m_firstVisible;
    // The remembered row may since have been hidden by closing a node above it. The walk goes up
    // to the top level and keeps the last closed ancestor it meets, the outermost, which is the
    // one that still shows: for c in b in a, with a closed, the answer is a whether or not b is
    // open. m_firstVisible is not changed, so opening a again brings the old row back.
    for (Node* node = m_firstVisible; node && node->m_parent != m_root.Get(); node = node->m_parent)
        if (!node->m_parent->m_expanded) shown = node->m_parent;
    if (!shown) {
        m_root->EnsureOrder();
        shown = m_root->m_firstChild;
    }
    return com::Ptr<Node>(shown);
}

void TreeView::SetFirstVisible(const com::Ptr<Node>& node) {
    Node* target = node ? ResolveNode(com::Variant(node)) : nullptr;
    if (target == m_firstVisible) return;
    m_firstVisible = target;
    FirstVisibleChanged();
}

std::vector<com::Ptr<Node>> TreeView::VisibleNodes() const {
    std::vector<Node*> rows;
    CollectVisible(*m_root, rows);
    return {rows.begin(), rows.end()};
}

Node* TreeView::RowAt(float y) const {
    if (y < 0) return nullptr;
    // With rows 16 high, y = 40 gives 2, the third row. Negative values were turned away above
    // because they cannot be converted to an unsigned number.
    const auto row = static_cast<std::size_t>(std::floor(y / m_rowHeight));
    std::vector<Node*> rows;
    CollectVisible(*m_root, rows);
    return row < rows.size() ? rows[row] : nullptr;
}

com::Ptr<Node> TreeView::HitTest(float x, float y) const {
    // A width of 0 sets no right limit. Across the row any x counts as a hit, however far the node
    // is indented.
    if (x < 0 || (Width() > 0 && x >= Width())) return {};
    return com::Ptr<Node>(RowAt(y));
}

std::pair<float, float> TreeView::PointOf(const com::Ptr<Node>& node) const {
    std::vector<Node*> rows;
    CollectVisible(*m_root, rows);
    // The point lies halfway down the row, so HitTest leads back to the same node: row 2 at height
    // 16 gives y = 40. A node inside a closed branch has no row and ends in the error below.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row] == node.Get())
            return {(static_cast<float>(node->Level()) + 1.5f) * m_indentation,
                    (static_cast<float>(row) + 0.5f) * m_rowHeight};
    throw com::Error::Runtime(com::err::InvalidArgument, kSource, "the node is not shown");
}

void TreeView::UserMouseDown(int16_t button, int16_t shift, float x, float y) {
    const com::KeepAlive alive(this);  // handlers may close what holds the tree
    MouseDown(button, shift, x, y);
    if (button != LeftButton) return;
    // Looked up after the MouseDown handlers, so the hit is judged by the rows as they left them.
    // NodeClick follows even when the node was already selected.
    if (const com::Ptr<Node> node = HitTest(x, y)) {
        SetSelectedItem(node);
        NodeClick(node);
    }
}

void TreeView::UserClick(const com::Ptr<Node>& node, int16_t button) {
    const com::KeepAlive alive(this);
    const auto [x, y] = PointOf(node);
    UserMouseDown(button, 0, x, y);
    UserMouseUp(button, 0, x, y);
}

void TreeView::UserDblClick(const com::Ptr<Node>& node) {
    const com::KeepAlive alive(this);
    UserClick(node);
    UserSecondClick(node);
}

void TreeView::UserSecondClick(const com::Ptr<Node>& node) {
    const com::KeepAlive alive(this);
    DblClick();
    // A DblClick handler may have removed the node, and then there is nothing left to toggle.
    if (node && node->IsInTree()) UserToggle(node);
}

// A toggle over empty space (no node) does nothing, as a click there does.
void TreeView::UserToggle(const com::Ptr<Node>& node) {
    if (node && node->Children() > 0) node->SetExpanded(!node->Expanded());
}

void TreeView::SetLabelEdit(int16_t mode) {
    if (mode != static_cast<int16_t>(TreeLabelEdit::Automatic) && mode != static_cast<int16_t>(TreeLabelEdit::Manual))
        throw com::Error::Runtime(com::err::InvalidArgument, kSource, "LabelEdit is 0 (automatic) or 1 (manual)");
    m_labelEdit = static_cast<TreeLabelEdit>(mode);
}

void TreeView::StartLabelEdit() {
    if (m_selected) BeginLabelEdit(com::Ptr<Node>(m_selected));
}

// The person starts an edit only in automatic mode; StartLabelEdit works in both modes.
bool TreeView::UserBeginLabelEdit(const com::Ptr<Node>& node) {
    return m_labelEdit == TreeLabelEdit::Automatic && BeginLabelEdit(node);
}

bool TreeView::BeginLabelEdit(const com::Ptr<Node>& node) {
    const com::KeepAlive alive(this);
    // An edit still under way is dropped here without AfterLabelEdit.
    m_editing.Reset();
    SetSelectedItem(node);
    m_editing = node;  // the handlers ask which node is edited
    bool cancel = false;
    BeforeLabelEdit(cancel);
    // The handler may refuse, remove the node, or start or end an edit itself, which shows in
    // m_editing. In each case this edit does not begin.
    if (cancel || !node->IsInTree() || m_editing != node) {
        m_editing.Reset();
        return false;
    }
    return true;
}

bool TreeView::UserEndLabelEdit(std::string newText) {
    const com::KeepAlive alive(this);
    // A copy is kept because m_editing is reset before the text is set, yet must still name the
    // node while AfterLabelEdit runs.
    const com::Ptr<Node> node = m_editing;
    if (!node || !node->IsInTree()) {
        m_editing.Reset();
        return false;
    }
    bool cancel = false;
    AfterLabelEdit(cancel, newText);
    m_editing.Reset();
    if (cancel || !node->IsInTree()) return false;
    node->SetText(std::move(newText));
    return true;
}

bool TreeView::UserEditLabel(const com::Ptr<Node>& node, std::string newText) {
    return UserBeginLabelEdit(node) && UserEndLabelEdit(std::move(newText));
}

void TreeView::UserSlowSecondClick(const com::Ptr<Node>& node) {
    // Only a node that is already selected goes into editing, so the click that selects it does
    // not also open the label.
    if (node && node.Get() == m_selected) UserBeginLabelEdit(node);
}

// Counts whole rows: a height of 100 with rows of 16 gives 6. It is at least 1, so the page keys
// still move in a very low tree.
int32_t TreeView::PageRows() const { return std::max(1, static_cast<int32_t>(Height() / m_rowHeight)); }

void TreeView::SelectByKeyboard(const com::Ptr<Node>& node) {
    // No event is raised when the selection would not move, as with Up on the first row, where
    // KeyTarget gives that row again.
    if (!node || node.Get() == m_selected) return;
    SetSelectedItem(node);
    NodeClick(node);
}

com::Ptr<Node> TreeView::KeyTarget(int16_t keyCode) const {
    std::vector<Node*> rows;
    CollectVisible(*m_root, rows);
    if (rows.empty()) return {};
    const auto found = std::ranges::find(rows, m_selected);
    if (found == rows.end()) return com::Ptr<Node>(rows.front());  // nothing selected yet: the top
    const auto row = static_cast<int32_t>(found - rows.begin());
    const auto last = static_cast<int32_t>(rows.size()) - 1;
    // Movement stops at the ends: with 5 rows, PageDown by 6 from row 3 gives row 4, the last.
    const auto at = [&](int32_t wanted) { return com::Ptr<Node>(rows[static_cast<std::size_t>(std::clamp(wanted, 0, last))]); };
    switch (keyCode) {
        case key::Up: return at(row - 1);
        case key::Down: return at(row + 1);
        case key::Home: return at(0);
        case key::End: return at(last);
        case key::PageUp: return at(row - PageRows());
        case key::PageDown: return at(row + PageRows());
        default: return {};
    }
}

void TreeView::UserKeyDown(int16_t keyCode, int16_t shift) {
    const com::Ptr<TreeView> keepAlive(this);
    KeyDown(keyCode, shift);
    // Read after the KeyDown handlers, which may have moved the selection.
    const com::Ptr<Node> selected(m_selected);
    switch (keyCode) {
        case 0: return;
        case key::Left:
            if (!selected) return;
            // The first Left closes an open node, and the next one goes to its parent. Right
            // mirrors this: it opens the node first, then goes to its first child.
            if (selected->Expanded() && selected->Children() > 0) return UserToggle(selected);
            return SelectByKeyboard(selected->Parent());
        case key::Right:
            if (!selected || selected->Children() == 0) return;
            if (!selected->Expanded()) return UserToggle(selected);
            return SelectByKeyboard(selected->Child());
        case key::Multiply: return selected ? ExpandBranch(selected) : void();
        case key::F2: return selected ? void(UserBeginLabelEdit(selected)) : void();
        case key::Return: return selected ? UserSecondClick(selected) : void();
        case key::Apps: return selected ? ContextMenuKey(selected) : void();
        case key::F10:
            // F10 asks for the context menu only together with Shift; alone it does nothing here.
            if (selected && (shift & key::ShiftMask)) ContextMenuKey(selected);
            return;
        default: return SelectByKeyboard(KeyTarget(keyCode));
    }
}

// Level by level without recursion: opening a node fills it (the Expand handlers), then its
// children are opened in turn.
void TreeView::ExpandBranch(const com::Ptr<Node>& top) {
    // Waiting nodes are held by reference, since an Expand handler may remove them before their
    // turn; the IsInTree test then passes over them.
    std::vector<com::Ptr<Node>> open{top};
    while (!open.empty()) {
        const com::Ptr<Node> node = std::move(open.back());
        open.pop_back();
        if (!node->IsInTree() || node->Children() == 0) continue;
        if (!node->Expanded()) UserToggle(node);
        // Asked again after the toggle, because a handler may have removed the node or left it
        // closed.
        if (!node->IsInTree() || !node->Expanded()) continue;
        // Read only now, so that children added by the Expand handlers are opened as well.
        for (const com::Ptr<Node>& child : node->ChildNodes()) open.push_back(child);
    }
}

void TreeView::UserKeyPress(int16_t keyAscii) {
    const com::Ptr<TreeView> keepAlive(this);
    KeyPress(keyAscii);
    if (keyAscii == 0) return;
    std::vector<Node*> rows;
    CollectVisible(*m_root, rows);
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    // One text per row in the same order, so the index that Type returns also picks the node from
    // rows.
    for (const Node* row : rows) texts.push_back(row->Text());
    const auto current = std::ranges::find(rows, m_selected);
    // A selection that is missing or lies in a closed branch is passed as no current row.
    const std::optional<std::size_t> at = m_typeAhead.Type(
        keyAscii, texts, current == rows.end() ? std::nullopt : std::optional<std::size_t>(current - rows.begin()));
    if (at) SelectByKeyboard(com::Ptr<Node>(rows[*at]));
}

void TreeView::UserFocus() { GotFocus(); }

void TreeView::UserLeave() { LostFocus(); }

const com::DispatchTable<Nodes>& Nodes::Members() {
    static const com::DispatchTable<controls::Nodes> table{
        com::Method(1, "Add", &Nodes::Add),
        com::Get(com::DISPID_VALUE, "Item", &Nodes::Item),
        com::Get(2, "Count", &Nodes::Count),
        com::Method(3, "Remove", &Nodes::Remove),
        com::Method(4, "Clear", &Nodes::Clear),
    };
    return table;
}

// The table is built on the first call and then shared by all trees. The reading and writing
// entries of one property carry the same number and name.
const com::DispatchTable<TreeView>& TreeView::Members() {
    static const com::DispatchTable<TreeView> table{
        com::Get(1, "Nodes", &TreeView::Nodes),
        com::Get(2, "SelectedItem", &TreeView::SelectedItem),
        com::Set(2, "SelectedItem", &TreeView::SetSelectedItem),
        com::Get(3, "DropHighlight", &TreeView::DropHighlight),
        com::Set(3, "DropHighlight", &TreeView::SetDropHighlight),
        com::Get(4, "ImageList", &TreeView::ImageList),
        com::Set(4, "ImageList", &TreeView::SetImageList),
        com::Get(5, "Font", &TreeView::Font),
        com::Set(5, "Font", &TreeView::SetFont),
        com::Get(6, "Sorted", &TreeView::Sorted),
        com::Let(6, "Sorted", &TreeView::SetSorted),
        com::Method(7, "HitTest", &TreeView::HitTest),
        com::Method(8, "OLEDrag", static_cast<void (TreeView::*)()>(&TreeView::OLEDrag)),
        com::Method(9, "Refresh", &TreeView::Refresh),
        com::Get(10, "LabelEdit", &TreeView::LabelEdit),
        com::Let(10, "LabelEdit", &TreeView::SetLabelEdit),
        com::Method(11, "StartLabelEdit", &TreeView::StartLabelEdit),
    };
    return table;
}

}  // namespace controls
