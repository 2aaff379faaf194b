#pragma once
// ListView: keyed items with further column texts, column headers, four views and the built-in
// sort. Keys are hashed and compared without regard to case (35601 missing, 35602 taken). While
// Sorted, items are shown in the text order of column SortKey (0: the item text), stable, by the
// person's collation without regard to case (Collation), ascending or descending by SortOrder;
// the order is kept lazily and sorted when next read. Multiple selection and label editing are on. Rows are RowHeight twips
// high from the top (below the header row in report view); HitTest and PointOf map between them.

#include "controls/ColumnHeader.h"
#include "controls/Control.h"
#include "controls/Font.h"
#include "controls/ImageList.h"
#include "controls/KeyIndex.h"
#include "controls/ListItem.h"
#include "controls/OleDrag.h"
#include "controls/TypeAhead.h"

namespace controls {

class ListItems;
class ColumnHeaders;

enum class ListViewStyle : int16_t { Icon = 0, SmallIcon = 1, List = 2, Report = 3 };

class ListView final : public com::Object<ListView, Control>, public OleDrag {
public:
    ListView();
    ~ListView() override;

    // Items.
    com::Ptr<controls::ListItems> ListItems();
    // Adds at the 1-based index (default: the end); the first item of an empty list becomes the
    // selected item, as the control does.
    com::Ptr<ListItem> Add(std::optional<int32_t> index, const std::string& key, const std::string& text,
                           const com::Variant& icon = com::Variant::Missing(),
                           const com::Variant& smallIcon = com::Variant::Missing());
    com::Ptr<ListItem> Item(const com::Variant& indexOrKey) const;
    com::Ptr<ListItem> Find(std::string_view key) const;  // nothing when absent
    void Remove(const com::Variant& indexOrKey);
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(m_items.size()); }
    std::vector<com::Ptr<ListItem>> Items() const;  // in the order shown

    // Columns.
    com::Ptr<controls::ColumnHeaders> ColumnHeaders();
    com::Ptr<ColumnHeader> AddColumn(std::optional<int32_t> index, const std::string& key, const std::string& text,
                                     std::optional<float> width);
    com::Ptr<ColumnHeader> Column(const com::Variant& indexOrKey) const;
    void RemoveColumn(const com::Variant& indexOrKey);
    void ClearColumns();
    int32_t ColumnCount() const { return static_cast<int32_t>(m_columns.size()); }
    std::vector<com::Ptr<ColumnHeader>> Columns() const { return m_columns; }

    // View and sort.
    ListViewStyle View() const { return m_view; }  // default Icon
    void SetView(ListViewStyle view);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    int16_t SortKey() const { return m_sortKey; }  // 0-based column
    void SetSortKey(int16_t column);
    int16_t SortOrder() const { return m_sortOrder; }  // 0 ascending, 1 descending
    void SetSortOrder(int16_t order);

    // Selection, images, font.
    com::Ptr<ListItem> SelectedItem() const;
    void SetSelectedItem(const com::Ptr<ListItem>& item);  // selects it and makes it current
    com::Ptr<ListItem> DropHighlight() const { return com::Ptr<ListItem>(m_dropHighlight); }
    void SetDropHighlight(const com::Ptr<ListItem>& item);
    const com::Ptr<ImageList>& Icons() const { return m_icons; }
    void SetIcons(com::Ptr<ImageList> list);
    const com::Ptr<ImageList>& SmallIcons() const { return m_smallIcons; }
    void SetSmallIcons(com::Ptr<ImageList> list);
    const com::Ptr<ImageList>& ColumnHeaderIcons() const { return m_columnHeaderIcons; }
    void SetColumnHeaderIcons(com::Ptr<ImageList> list);
    const com::Ptr<controls::Font>& Font() const { return m_font; }
    void SetFont(com::Ptr<controls::Font> font);
    bool MultiSelect() const { return true; }
    bool HasFocus() const { return m_focused; }
    void SetFocus();

    // Layout, twips.
    float RowHeight() const { return m_rowHeight; }  // default 255
    com::Ptr<ListItem> HitTest(float x, float y) const;
    std::pair<float, float> PointOf(const com::Ptr<ListItem>& item) const;  // error 5 when not in the list
    void Refresh() { Changed(); }
    // Scrolling: the item in the top row (the first one shown in the icon views). Views scroll to
    // it when it is set and set it when the person scrolls; a sort keeps it. Removing it hands the
    // top row to the item shown after it (before it, at the end). None set: the first item.
    com::Ptr<ListItem> FirstVisible() const;
    void SetFirstVisible(const com::Ptr<ListItem>& item);  // raises FirstVisibleChanged when it changes

    // What the person does.
    void UserMouseDown(int16_t button, int16_t shift, float x, float y);
    void UserMouseMove(int16_t button, int16_t shift, float x, float y) { MouseMove(button, shift, x, y); }
    void UserMouseUp(int16_t button, int16_t shift, float x, float y) { MouseUp(button, shift, x, y); }
    // Press and release on the item (shift 2, Ctrl, toggles it in the selection; shift 1, Shift,
    // selects the range from the anchor, the last item clicked alone or toggled).
    void UserClick(const com::Ptr<ListItem>& item, int16_t button = 1, int16_t shift = 0);
    void UserDblClick(const com::Ptr<ListItem>& item);  // a click, then the second click
    void UserSecondClick() { DblClick(); }  // the second click of a double click, as a view sees it
    void UserClickAt(float x, float y, int16_t button = 1);  // press and release anywhere
    void UserColumnClick(const com::Ptr<ColumnHeader>& column) { ColumnClick(column); }
    // Raises KeyPress, then types ahead (TypeAhead) among the items in the order shown.
    void UserKeyPress(int16_t keyAscii);
    // Raises KeyDown (a handler may set the key code to 0 to take the key), then: Up/Down,
    // Home/End and PageUp/PageDown move the current item, selecting it alone (raising ItemClick
    // as a click does), with Shift the range from the anchor to it, with Ctrl not changing the
    // selection; Ctrl+Space toggles the current item; Return acts as a double click; F2 begins
    // a label edit; the context-menu key and Shift+F10 raise ContextMenuKey.
    void UserKeyDown(int16_t keyCode, int16_t shift = 0);
    int32_t PageRows() const;  // the rows one page holds, below the header row, at least 1
    void SetTypeAheadClock(TypeAhead::Clock clock) { m_typeAhead.SetClock(std::move(clock)); }
    // Renames in place in the person's two steps. Beginning selects the item and raises
    // BeforeLabelEdit, which may refuse before anything is typed (false: no editor opens);
    // ending raises AfterLabelEdit with the typed text, which may cancel, and renames otherwise.
    // Escape ends an edit with neither the event nor a rename. UserEditLabel does both steps.
    bool UserBeginLabelEdit(const com::Ptr<ListItem>& item);
    bool UserEndLabelEdit(std::string newText);  // false when cancelled or nothing is being edited
    void UserCancelLabelEdit() { m_editing.Reset(); }
    bool UserEditLabel(const com::Ptr<ListItem>& item, std::string newText);
    void UserFocus();
    void UserLeave();

    // Events.
    Signal<com::Ptr<ListItem>> ItemClick;
    Signal<> DblClick;
    Signal<bool& /*cancel*/> BeforeLabelEdit;
    Signal<bool& /*cancel*/, std::string& /*newString*/> AfterLabelEdit;
    Signal<com::Ptr<ColumnHeader>> ColumnClick;
    Signal<int16_t& /*keyAscii*/> KeyPress;
    Signal<int16_t& /*keyCode*/, int16_t /*shift*/> KeyDown;
    Signal<com::Ptr<ListItem> /*current or none*/> ContextMenuKey;  // the menu, asked from the keyboard
    Signal<int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/> MouseDown;
    Signal<int16_t, int16_t, float, float> MouseMove;
    Signal<int16_t, int16_t, float, float> MouseUp;
    Signal<> GotFocus;
    Signal<> LostFocus;

    // Change notifications for views.
    Signal<com::Ptr<ListItem>> ItemInserted;
    Signal<com::Ptr<ListItem>> ItemRemoving;
    Signal<com::Ptr<ListItem>> ItemChanged;
    Signal<> ItemsReordered;  // the order went stale (a sort is due) or was rebuilt
    Signal<> ColumnsChanged;
    Signal<> Reset;
    Signal<> FirstVisibleChanged;  // a view scrolls to FirstVisible

    static const com::DispatchTable<ListView>& Members();

private:
    friend class ListItem;
    friend class ColumnHeader;
    friend class ListSubItem;

    std::size_t PositionOf(const com::Variant& indexOrKey) const;  // 0-based; 35601
    void EnsureOrder() const;
    void MarkOrderStale();
    void Renumber(std::size_t from) const;
    void ValidateIcon(const com::Ptr<ImageList>& list, const com::Variant& icon) const;
    void Rekey(ListItem& item, std::string key);
    void Detach(ListItem& item);
    void HandOnFirstVisible();  // to the item that takes its row
    void RenumberColumns();
    void SelectOnly(ListItem* item);
    std::size_t HeaderRows() const { return m_view == ListViewStyle::Report ? 1 : 0; }

    mutable std::vector<com::Ptr<ListItem>> m_items;
    mutable bool m_orderStale = false;
    KeyIndex<ListItem> m_byKey;
    std::vector<com::Ptr<ColumnHeader>> m_columns;
    ListViewStyle m_view = ListViewStyle::Icon;
    bool m_sorted = false;
    int16_t m_sortKey = 0;
    int16_t m_sortOrder = 0;
    ListItem* m_current = nullptr;
    ListItem* m_dropHighlight = nullptr;
    ListItem* m_firstVisible = nullptr;
    com::Ptr<ListItem> m_editing;  // the item being renamed in place
    com::Ptr<ImageList> m_icons;
    com::Ptr<ImageList> m_smallIcons;
    com::Ptr<ImageList> m_columnHeaderIcons;
    com::Ptr<controls::Font> m_font;
    float m_rowHeight = 255;
    bool m_focused = false;

    std::optional<std::size_t> CurrentPosition() const;  // in the order shown
    void MoveByKeyboard(std::size_t position, int16_t shift);
    void SelectRange(std::size_t from, std::size_t to);
    TypeAhead m_typeAhead;
    com::Ptr<ListItem> m_anchor;  // where a Shift range starts
};

// ListItems: the collection face of a ListView's items.
class ListItems final : public com::Object<ListItems> {
public:
    explicit ListItems(com::Ptr<ListView> list) : m_list(std::move(list)) {}

    com::Ptr<ListItem> Add(std::optional<int32_t> index, std::optional<std::string> key, std::optional<std::string> text,
                           const com::Variant& icon = com::Variant::Missing(),
                           const com::Variant& smallIcon = com::Variant::Missing()) {
        return m_list->Add(index, key.value_or(""), text.value_or(""), icon, smallIcon);
    }
    com::Ptr<ListItem> Item(const com::Variant& indexOrKey) const { return m_list->Item(indexOrKey); }
    void Remove(const com::Variant& indexOrKey) { m_list->Remove(indexOrKey); }
    void Clear() { m_list->Clear(); }
    int32_t Count() const { return m_list->Count(); }

    static const com::DispatchTable<ListItems>& Members();

private:
    com::Ptr<ListView> m_list;
};

// ColumnHeaders: the collection face of a ListView's columns.
class ColumnHeaders final : public com::Object<ColumnHeaders> {
public:
    explicit ColumnHeaders(com::Ptr<ListView> list) : m_list(std::move(list)) {}

    com::Ptr<ColumnHeader> Add(std::optional<int32_t> index, std::optional<std::string> key,
                               std::optional<std::string> text, std::optional<float> width) {
        return m_list->AddColumn(index, key.value_or(""), text.value_or(""), width);
    }
    com::Ptr<ColumnHeader> Item(const com::Variant& indexOrKey) const { return m_list->Column(indexOrKey); }
    void Remove(const com::Variant& indexOrKey) { m_list->RemoveColumn(indexOrKey); }
    void Clear() { m_list->ClearColumns(); }
    int32_t Count() const { return m_list->ColumnCount(); }

    static const com::DispatchTable<ColumnHeaders>& Members();

private:
    com::Ptr<ListView> m_list;
};

}  // namespace controls
