#pragma once
// TreeView: keyed nodes in a hierarchy. Keys are hashed (lookup, the uniqueness test and removal by
// key do not scan) and compared without regard to case; a missing key or index fails with 35601,
// an existing key with 35602. Positions are in twips: rows of RowHeight from the top, indented by
// Indentation per level; HitTest and PointOf map between them and the shown nodes.
//
// Sections: nodes (Add/Item/Remove), selection and images, layout, user entry points, events,
// change notifications for views.

#include "controls/Control.h"
#include "controls/Font.h"
#include "controls/ImageList.h"
#include "controls/ImageValues.h"
#include "controls/HandleIndex.h"
#include "controls/Node.h"
#include "controls/OleDrag.h"
#include "controls/TypeAhead.h"

#include "com/TextFold.h"

#include <unordered_map>

namespace controls {

class Nodes;

// Where Add puts a node relative to another, numbered as the common controls number them.
enum class TreeRelationship : int16_t { First = 0, Last = 1, Next = 2, Previous = 3, Child = 4 };

// Who may begin a label edit: the person (F2, a slow second click) or only the program.
enum class TreeLabelEdit : int16_t { Automatic = 0, Manual = 1 };

class TreeView final : public com::Object<TreeView, Control>, public OleDrag {
public:
    TreeView();
    ~TreeView() override;

    // Nodes.
    com::Ptr<controls::Nodes> Nodes();
    // Relative: a node, index or key; none puts the node at the top level (first for
    // relationship First, else last). Relationship defaults to Next.
    com::Ptr<Node> Add(const com::Variant& relative, std::optional<int16_t> relationship, const std::string& key,
                       const std::string& text, const com::Variant& image = com::Variant::Missing(),
                       const com::Variant& selectedImage = com::Variant::Missing());
    com::Ptr<Node> Item(const com::Variant& indexOrKeyOrNode) const;
    com::Ptr<Node> Find(std::string_view key) const;  // nothing when absent
    void Remove(const com::Variant& indexOrKeyOrNode);  // the whole branch
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(m_order.size() - m_holes); }
    std::vector<com::Ptr<Node>> RootNodes() const;  // top level, in display order
    // The children of parent (none: the top level) as Node::VisitChildren gives them.
    template <class Visit>
    void VisitChildren(const Node* parent, Visit&& visit) const {
        (parent ? *parent : *m_root).VisitChildren(std::forward<Visit>(visit));
    }
    std::vector<com::Ptr<Node>> AllNodes() const;   // in collection order
    static bool IsInBranch(const Node* node, const Node& top);  // node is top or lies below it
    bool Sorted() const;                            // the top level's order
    void SetSorted(bool sorted);

    // Selection and images.
    com::Ptr<Node> SelectedItem() const { return com::Ptr<Node>(m_selected); }
    void SetSelectedItem(const com::Ptr<Node>& node);
    com::Ptr<Node> DropHighlight() const { return com::Ptr<Node>(m_dropHighlight); }
    void SetDropHighlight(const com::Ptr<Node>& node);
    const com::Ptr<controls::ImageList>& ImageList() const { return m_imageList; }
    void SetImageList(com::Ptr<controls::ImageList> imageList);
    com::Ptr<Picture> PictureOf(const com::Variant& image) const;  // nothing when unset or unknown
    const com::Ptr<controls::Font>& Font() const { return m_font; }
    void SetFont(com::Ptr<controls::Font> font);

    // Layout, twips.
    float RowHeight() const { return m_rowHeight; }  // default 240
    float Indentation() const { return m_indentation; }  // default 285
    std::vector<com::Ptr<Node>> VisibleNodes() const;  // top to bottom
    com::Ptr<Node> HitTest(float x, float y) const;    // the shown node in that row, or nothing
    // The middle of the node's label; error 5 when the node is not shown.
    std::pair<float, float> PointOf(const com::Ptr<Node>& node) const;
    void Refresh() { Changed(); }
    // Scrolling: the node in the top row. Views scroll to it when it is set and set it when the
    // person scrolls. While it lies in a collapsed branch, the branch's shown ancestor stands for
    // it; removing it hands the top row to the removed branch's parent. None set: the first row.
    com::Ptr<Node> FirstVisible() const;
    void SetFirstVisible(const com::Ptr<Node>& node);  // raises FirstVisibleChanged when it changes

    // What the person does.
    void UserMouseDown(int16_t button, int16_t shift, float x, float y);
    void UserMouseMove(int16_t button, int16_t shift, float x, float y) { MouseMove(button, shift, x, y); }
    void UserMouseUp(int16_t button, int16_t shift, float x, float y) { MouseUp(button, shift, x, y); }
    void UserClick(const com::Ptr<Node>& node, int16_t button = 1);  // press and release on the node
    void UserDblClick(const com::Ptr<Node>& node);  // a click, then the second click
    // The second click of a double click, after the first came as a click: DblClick, then
    // toggles a node with children (a view sees the two clicks apart).
    void UserSecondClick(const com::Ptr<Node>& node);
    void UserToggle(const com::Ptr<Node>& node);    // the expand button
    void UserFocus();
    void UserLeave();  // the focus moves elsewhere

    // Label editing. The person renames in place in two steps, as in the list: beginning selects
    // the node and raises BeforeLabelEdit, which may refuse before anything is typed (false: no
    // editor opens); ending raises AfterLabelEdit with the typed text, which may cancel, and sets
    // the text otherwise. Escape ends an edit with neither the event nor a new text.
    int16_t LabelEdit() const { return static_cast<int16_t>(m_labelEdit); }  // default Manual
    void SetLabelEdit(int16_t mode);
    void StartLabelEdit();  // on the selected node, whatever LabelEdit says
    com::Ptr<Node> EditingNode() const { return m_editing; }  // nothing when no edit is open
    bool UserBeginLabelEdit(const com::Ptr<Node>& node);      // false under Manual or when refused
    bool UserEndLabelEdit(std::string newText);  // false when cancelled or nothing is being edited
    void UserCancelLabelEdit() { m_editing.Reset(); }
    bool UserEditLabel(const com::Ptr<Node>& node, std::string newText);
    // A click on the selected node that is no double click: begins a label edit, as F2 does.
    void UserSlowSecondClick(const com::Ptr<Node>& node);

    // Keyboard. UserKeyDown raises KeyDown (a handler may set the key code to 0 to take the key),
    // then does what the key does among the shown nodes: Up/Down, Home/End and PageUp/PageDown
    // move the selection, Left collapses or goes to the parent, Right expands or goes to the
    // first child, '*' expands the whole branch (each level filled by the Expand handlers), F2
    // begins a label edit, Return acts as a double click, the context-menu key and Shift+F10
    // raise ContextMenuKey. A selection the keyboard moves raises NodeClick, as a click does.
    // UserKeyPress raises KeyPress, then types ahead (TypeAhead) among the shown nodes.
    void UserKeyDown(int16_t keyCode, int16_t shift = 0);
    void UserKeyPress(int16_t keyAscii);
    int32_t PageRows() const;  // the rows one page holds: Height over RowHeight, at least 1
    void SetTypeAheadClock(TypeAhead::Clock clock) { m_typeAhead.SetClock(std::move(clock)); }

    // Events.
    Signal<com::Ptr<Node>> Expand;
    Signal<com::Ptr<Node>> Collapse;
    Signal<com::Ptr<Node>> NodeClick;
    Signal<> DblClick;
    Signal<int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/> MouseDown;
    Signal<int16_t, int16_t, float, float> MouseMove;
    Signal<int16_t, int16_t, float, float> MouseUp;
    Signal<> GotFocus;
    Signal<> LostFocus;
    Signal<int16_t& /*keyCode*/, int16_t /*shift*/> KeyDown;
    Signal<int16_t& /*keyAscii*/> KeyPress;
    Signal<com::Ptr<Node>> ContextMenuKey;  // the menu of the selected node, asked from the keyboard
    Signal<bool& /*cancel*/> BeforeLabelEdit;  // on EditingNode
    Signal<bool& /*cancel*/, std::string& /*newString*/> AfterLabelEdit;

    // Change notifications for views.
    Signal<com::Ptr<Node>> NodeInserted;
    Signal<com::Ptr<Node>> NodeRemoving;       // before the node and its branch go
    Signal<com::Ptr<Node>> NodeChanged;        // text, images, colour, expanded, selected, tag
    Signal<com::Ptr<Node> /*parent or none*/> ChildrenReordered;  // the order went stale
    Signal<> Reset;                            // every node went
    Signal<> FirstVisibleChanged;              // a view scrolls to FirstVisible

    static const com::DispatchTable<TreeView>& Members();

private:
    friend class Node;

    Node* ResolveNode(const com::Variant& indexOrKeyOrNode) const;  // 35601 when absent
    void Link(Node* node, Node* parent, Node* before);
    void Unlink(Node* node);
    void Detach(Node* node);  // takes the node out of the key map and order
    void Rekey(Node& node, std::string_view key);
    void ValidateImage(const com::Variant& image) const;
    std::size_t IndexOf(const Node& node) const;  // 0-based
    void Compact() const;
    void CollectVisible(const Node& parent, std::vector<Node*>& out) const;
    Node* RowAt(float y) const;

    NodePool& m_pool;  // first: every node below comes from it
    com::Ptr<Node> m_root;  // hidden parent of the top-level nodes
    mutable std::vector<com::Ptr<Node>> m_order;  // owns every node; removed slots are empty
    mutable std::size_t m_holes = 0;
    struct KeyOfNode {
        std::string_view operator()(const Node& node) const noexcept { return node.m_key.View(); }
    };
    HandleIndex<Node, KeyOfNode> m_byKey;
    Node* m_selected = nullptr;
    Node* m_dropHighlight = nullptr;
    Node* m_firstVisible = nullptr;
    com::Ptr<controls::ImageList> m_imageList;
    ImageValues m_imageValues;  // what the nodes' images are
    com::Ptr<controls::Font> m_font;
    float m_rowHeight = 240;
    float m_indentation = 285;

    bool BeginLabelEdit(const com::Ptr<Node>& node);
    void SelectByKeyboard(const com::Ptr<Node>& node);  // nothing for none or the selected one
    com::Ptr<Node> KeyTarget(int16_t keyCode) const;     // where a moving key goes
    void ExpandBranch(const com::Ptr<Node>& top);
    TypeAhead m_typeAhead;
    TreeLabelEdit m_labelEdit = TreeLabelEdit::Manual;
    com::Ptr<Node> m_editing;  // the node being renamed in place
};

}  // namespace controls
