/*
 * Keeps the rows and columns of a list, their keys, sort order and selection, and turns mouse and
 * keyboard input into selection changes and events. Sorting is lazy: an edit calls MarkOrderStale,
 * and the next reader that needs positions calls EnsureOrder, which rearranges m_items and
 * renumbers it. A position is therefore good only until the next call that may sort. The key map
 * and the current, drop-highlight and first-visible items are raw pointers into m_items, so an
 * item must be detached from them when it leaves.
 */
#include "controls/ListView.h"

#include "com/KeepAlive.h"

#include "controls/Collation.h"
#include "controls/ControlErrors.h"
#include "controls/KeyCodes.h"
#include "controls/TextOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace controls {

namespace {
constexpr const char* kSource = "ListView";
constexpr int16_t LeftButton = 1;
constexpr int16_t CtrlMask = 2;
constexpr float kDefaultColumnWidth = 1440;

// An omitted argument and an empty value both mean that no picture is wanted.
bool IsNoImage(const com::Variant& image) { return image.IsMissing() || image.IsEmpty(); }
}  // namespace

ListView::ListView() : m_font(com::Make<controls::Font>()) {}

// Items and columns may outlive the list in a caller's hands; with the back pointer cleared, an
// item reports itself deleted instead of reaching a list that is gone.
ListView::~ListView() {
    for (const com::Ptr<ListItem>& item : m_items) item->m_list = nullptr;
    for (const com::Ptr<ColumnHeader>& column : m_columns) column->m_list = nullptr;
}

// The method hides the class of the same name, hence the qualified type. The collection holds a
// counted reference to the list.
com::Ptr<controls::ListItems> ListView::ListItems() { return com::Make<controls::ListItems>(com::Ptr<ListView>(this)); }

com::Ptr<controls::ColumnHeaders> ListView::ColumnHeaders() {
    return com::Make<controls::ColumnHeaders>(com::Ptr<ListView>(this));
}

com::Ptr<ListItem> ListView::Add(std::optional<int32_t> index, const std::string& key, const std::string& text,
                                 const com::Variant& icon, const com::Variant& smallIcon) {
    if (index) EnsureOrder();  // an index counts in the order shown
    const int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1) throw err::Raise(err::IndexOutOfBounds, kSource);
    // Both icons are checked before anything is stored, so a bad one leaves the list unchanged.
    ValidateIcon(m_icons, icon);
    ValidateIcon(m_smallIcons, smallIcon);
    auto item = com::Make<ListItem>(this, key, text);
    // Entering the key is also the test for a duplicate, and it comes before the insert so that a
    // failure leaves m_items alone. Items without a key stay out of the map.
    if (!key.empty() && !m_byKey.emplace(item->m_key, item.Get()).second) {
        // The item never joined, so it must not go on naming this list as its own.
        item->m_list = nullptr;
        throw com::Error::Runtime(err::KeyNotUnique, kSource);
    }
    item->m_icon = IsNoImage(icon) ? com::Variant() : icon;
    item->m_smallIcon = IsNoImage(smallIcon) ? com::Variant() : smallIcon;
    const bool wasEmpty = m_items.empty();
    m_items.insert(m_items.begin() + (at - 1), item);
    // Rows before the new one keep their positions.
    Renumber(static_cast<std::size_t>(at - 1));
    if (wasEmpty) {
        // The first item of an empty list becomes selected and current. The field is set directly,
        // because SetSelected would announce a change to a row that ItemInserted has not yet
        // announced.
        item->m_selected = true;
        m_current = item.Get();
    }
    ItemInserted(item);
    MarkOrderStale();  // after the insert, so a view hears of the row before the reorder
    return item;
}

// Keys and items find their place in the stored order without sorting; only an index needs the
// order shown.
std::size_t ListView::PositionOf(const com::Variant& indexOrKey) const {
    if (indexOrKey.IsObject()) {
        const com::Ptr<ListItem> item = indexOrKey.ToObject<ListItem>();
        // An item of another list, or one already removed, counts as not found; its m_position
        // would mean nothing here.
        if (!item || item->m_list != this) throw com::Error::Runtime(err::ElementNotFound, kSource);
        return item->m_position;
    }
    if (indexOrKey.IsString()) {
        const auto found = m_byKey.find(std::string_view(indexOrKey.StringValue()));
        if (found == m_byKey.end()) throw com::Error::Runtime(err::ElementNotFound, kSource);
        return found->second->m_position;
    }
    const int32_t index = indexOrKey.ToLong();
    // A bad index gives the same error as an unknown key here, unlike in Column, and is refused
    // before the cost of a sort.
    if (index < 1 || index > Count()) throw com::Error::Runtime(err::ElementNotFound, kSource);
    EnsureOrder();
    return static_cast<std::size_t>(index - 1);
}

// PositionOf may rearrange m_items, but it finishes before the element is read, so position and
// order agree.
com::Ptr<ListItem> ListView::Item(const com::Variant& indexOrKey) const { return m_items[PositionOf(indexOrKey)]; }

// Gives null for an unknown key, where Item throws.
com::Ptr<ListItem> ListView::Find(std::string_view key) const {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : com::Ptr<ListItem>(found->second);
}

void ListView::Remove(const com::Variant& indexOrKey) {
    std::size_t position = PositionOf(indexOrKey);
    // Holds the item past the erase, since Detach still needs its key.
    const com::Ptr<ListItem> item = m_items[position];
    if (item.Get() == m_firstVisible) {
        // The first-visible mark passes to a neighbour while the item still has one. That may sort
        // the list, so the position has to be looked up again.
        HandOnFirstVisible();
        position = PositionOf(com::Variant(item));
    }
    // Raised while the item is still in place, so a listener can still ask for its position.
    ItemRemoving(item);
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
    Renumber(position);
    Detach(*item);
}

// In the order shown, which the sort keeps lazily.
void ListView::HandOnFirstVisible() {
    EnsureOrder();
    const auto at = std::ranges::find(m_items, m_firstVisible, &com::Ptr<ListItem>::Get);
    // The next row takes over, or the previous one at the end. In A, B, C the mark goes from B to
    // C and from C to B; a sole item leaves null. FirstVisibleChanged is not raised here.
    if (at + 1 < m_items.end()) m_firstVisible = (at + 1)->Get();
    else m_firstVisible = at == m_items.begin() ? nullptr : (at - 1)->Get();
}

com::Ptr<ListItem> ListView::FirstVisible() const {
    // Without an explicit mark, the top row of the sorted order counts as first visible.
    if (m_firstVisible) return com::Ptr<ListItem>(m_firstVisible);
    EnsureOrder();
    return m_items.empty() ? nullptr : m_items.front();
}

void ListView::SetFirstVisible(const com::Ptr<ListItem>& item) {
    // Going through PositionOf makes an item of another list fail before anything changes. Null
    // goes back to the top row.
    ListItem* target = item ? m_items[PositionOf(com::Variant(item))].Get() : nullptr;
    if (target == m_firstVisible) return;
    m_firstVisible = target;
    FirstVisibleChanged();
}

// Clears the raw pointers to an item that is leaving. The anchor and the item being edited are
// counted pointers and stay set, so their users ask IsInList first.
void ListView::Detach(ListItem& item) {
    // Needs the item's key as it was entered in the map.
    if (!item.m_key.empty()) m_byKey.erase(std::string_view(item.m_key));
    if (m_current == &item) m_current = nullptr;
    if (m_dropHighlight == &item) m_dropHighlight = nullptr;
    if (m_firstVisible == &item) m_firstVisible = nullptr;
    item.m_list = nullptr;
}

void ListView::Clear() {
    // Does the work of Detach for all items at once, and listeners get one Reset in place of a
    // notice per row.
    for (const com::Ptr<ListItem>& item : m_items) item->m_list = nullptr;
    m_items.clear();
    m_byKey.clear();
    m_current = m_dropHighlight = m_firstVisible = nullptr;
    // An empty list has no sort left to do.
    m_orderStale = false;
    Reset();
}

std::vector<com::Ptr<ListItem>> ListView::Items() const {
    EnsureOrder();
    // Returns a copy, so the caller's sequence stays put when the list changes.
    return m_items;
}

void ListView::Rekey(ListItem& item, std::string key) {
    // A new key that differs from the old one at most in case skips the duplicate test, which
    // could otherwise find this item's own entry.
    const bool same = !key.empty() && com::EqualsNoCase(key, item.m_key);
    if (!same && !key.empty() && m_byKey.contains(std::string_view(key)))
        throw com::Error::Runtime(err::KeyNotUnique, kSource);
    // The old entry must go before m_key is overwritten, since it is found by the old key. An
    // empty new key leaves the item without an entry.
    if (!item.m_key.empty()) m_byKey.erase(std::string_view(item.m_key));
    item.m_key = std::move(key);
    if (!item.m_key.empty()) m_byKey.emplace(item.m_key, &item);
    ItemChanged(com::Ptr<ListItem>(&item));
}

// Restores the rule that m_items[i]->m_position equals i, for i from the given position on.
void ListView::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < m_items.size(); ++i) m_items[i]->m_position = i;
}

void ListView::MarkOrderStale() {
    // While a sort is already pending, further edits add no notice: a hundred changes in a row
    // raise ItemsReordered once, until EnsureOrder has run.
    if (!m_sorted || m_orderStale) return;
    m_orderStale = true;
    ItemsReordered();
}

void ListView::EnsureOrder() const {
    if (!m_orderStale) return;
    // Cleared first, so that a nested call returns at once.
    m_orderStale = false;
    const std::shared_ptr<const Collation> collation = Collation::User();
    TextOrder order(*collation, m_items.size());
    const auto column = static_cast<std::size_t>(m_sortKey);
    // Key 0 sorts by the item's text, key 2 by m_subItems[1]. A row with too few sub-items counts
    // as empty text. The order is given views, so the texts must not change until the sort is
    // done.
    for (const com::Ptr<ListItem>& item : m_items)
        order.Add(column == 0                           ? std::string_view(item->m_text)
                  : column <= item->m_subItems.size() ? std::string_view(item->m_subItems[column - 1]->Text())
                                                        : std::string_view());
    std::vector<com::Ptr<ListItem>> sorted;
    sorted.reserve(m_items.size());
    // Only the pointers move; the items and the texts viewed stay where they are. Each old
    // position is emptied into the new vector.
    for (const uint32_t position : order.Sorted(m_sortOrder != 0)) sorted.push_back(std::move(m_items[position]));
    m_items = std::move(sorted);
    Renumber(0);
}

com::Ptr<ColumnHeader> ListView::AddColumn(std::optional<int32_t> index, const std::string& key, const std::string& text,
                                           std::optional<float> width) {
    const int32_t at = index.value_or(ColumnCount() + 1);
    if (at < 1 || at > ColumnCount() + 1) throw err::Raise(err::IndexOutOfBounds, kSource);
    for (const com::Ptr<ColumnHeader>& column : m_columns)
        if (!key.empty() && com::EqualsNoCase(column->Key(), key)) throw com::Error::Runtime(err::KeyNotUnique, kSource);
    auto column = com::Make<ColumnHeader>(this, key, text, width.value_or(kDefaultColumnWidth));
    // m_position is the place on screen, kept apart from the index in m_columns. Places 1, 2, 3
    // become 1, 3, 4 when a column is added at 2, and the new one takes 2.
    for (const com::Ptr<ColumnHeader>& other : m_columns)
        if (other->m_position >= at) ++other->m_position;
    column->m_position = at;
    m_columns.insert(m_columns.begin() + (at - 1), column);
    // The insert shifted the later columns, so their 1-based indexes are written afresh.
    RenumberColumns();
    ColumnsChanged();
    return column;
}

com::Ptr<ColumnHeader> ListView::Column(const com::Variant& indexOrKey) const {
    if (indexOrKey.IsString()) {
        for (const com::Ptr<ColumnHeader>& column : m_columns)
            if (com::EqualsNoCase(column->Key(), indexOrKey.StringValue())) return column;
        throw com::Error::Runtime(err::ElementNotFound, kSource);
    }
    const int32_t index = indexOrKey.ToLong();
    // A bad index and an unknown key give different errors for columns.
    if (index < 1 || index > ColumnCount()) throw err::Raise(err::IndexOutOfBounds, kSource);
    return m_columns[static_cast<std::size_t>(index - 1)];
}

void ListView::RemoveColumn(const com::Variant& indexOrKey) {
    const com::Ptr<ColumnHeader> column = Column(indexOrKey);
    // Closes the gap on screen: with places 1, 3, 2, removing the column at 2 leaves 1, 2. The
    // items keep their sub-items, though SubItem refuses indexes beyond the remaining columns.
    for (const com::Ptr<ColumnHeader>& other : m_columns)
        if (other->m_position > column->m_position) --other->m_position;
    column->m_list = nullptr;
    std::erase(m_columns, column);
    RenumberColumns();
    ColumnsChanged();
}

void ListView::ClearColumns() {
    for (const com::Ptr<ColumnHeader>& column : m_columns) column->m_list = nullptr;
    m_columns.clear();
    ColumnsChanged();
}

void ListView::RenumberColumns() {
    for (std::size_t i = 0; i < m_columns.size(); ++i) m_columns[i]->m_index = static_cast<int32_t>(i + 1);
}

void ListView::SetView(ListViewStyle view) {
    // A caller may pass a number outside the enumeration, so the range is tested before it is
    // stored.
    if (view < ListViewStyle::Icon || view > ListViewStyle::Report)
        throw com::Error(380, kSource, "Invalid property value");
    m_view = view;
    Changed();
}

// The column headers show the sort, so a view hears of every change to it.
void ListView::SetSorted(bool sorted) {
    const bool changed = m_sorted != sorted;
    m_sorted = sorted;
    // Must follow the assignment, because MarkOrderStale looks at m_sorted. Turning sorting off
    // marks nothing and brings back no earlier order.
    MarkOrderStale();
    if (changed) ColumnsChanged();
}

void ListView::SetSortKey(int16_t column) {
    // There is no upper limit: a key beyond a row's sub-items makes that row sort as empty text.
    if (column < 0) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "SortKey");
    const bool changed = m_sortKey != column;
    m_sortKey = column;
    MarkOrderStale();
    if (changed) ColumnsChanged();
}

void ListView::SetSortOrder(int16_t order) {
    // Order 1 reaches the sort as true and 0 as false; other values are refused.
    if (order != 0 && order != 1) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "SortOrder");
    const bool changed = m_sortOrder != order;
    m_sortOrder = order;
    MarkOrderStale();
    if (changed) ColumnsChanged();
}

com::Ptr<ListItem> ListView::SelectedItem() const {
    // The current item can be unselected, for instance after a Ctrl click has switched it off;
    // then there is no selected item.
    return m_current && m_current->m_selected ? com::Ptr<ListItem>(m_current) : nullptr;
}

void ListView::SetSelectedItem(const com::Ptr<ListItem>& item) {
    if (!item) {
        // Null drops only the current item; the selected flags of the rows stay as they are.
        m_current = nullptr;
        return;
    }
    ListItem* target = m_items[PositionOf(com::Variant(item))].Get();
    // Set before SetSelected, so that listeners to the change already see the new current item.
    // Other selected rows stay selected.
    m_current = target;
    target->SetSelected(true);
}

void ListView::SetDropHighlight(const com::Ptr<ListItem>& item) {
    ListItem* target = item ? m_items[PositionOf(com::Variant(item))].Get() : nullptr;
    // A counted pointer keeps the old target alive through the notices. Both rows are announced
    // after the switch, so each reads the new state.
    const com::Ptr<ListItem> previous(m_dropHighlight);
    m_dropHighlight = target;
    if (previous) ItemChanged(previous);
    if (item) ItemChanged(item);
}

void ListView::ValidateIcon(const com::Ptr<ImageList>& list, const com::Variant& icon) const {
    // No picture is valid even without an image list. A real key needs a list first, and then an
    // image in it.
    if (IsNoImage(icon)) return;
    if (!list) throw err::Raise(err::ImageListNotSet, kSource);
    if (!list->Exists(icon)) throw com::Error::Runtime(err::ElementNotFound, kSource);
}

void ListView::SetIcons(com::Ptr<ImageList> list) {
    // Keys the items already hold are not checked against the new list.
    m_icons = std::move(list);
    Changed();
}

void ListView::SetSmallIcons(com::Ptr<ImageList> list) {
    m_smallIcons = std::move(list);
    Changed();
}

void ListView::SetColumnHeaderIcons(com::Ptr<ImageList> list) {
    m_columnHeaderIcons = std::move(list);
    Changed();
}

void ListView::SetFont(com::Ptr<controls::Font> font) {
    if (!font) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "a font is required");
    m_font = std::move(font);
    Changed();
}

void ListView::SetFocus() {
    // A list that already has the focus raises no second GotFocus.
    if (!m_focused) UserFocus();
}

com::Ptr<ListItem> ListView::HitTest(float x, float y) const {
    // A negative y must be refused before the row becomes an unsigned number. A width of 0 sets no
    // right edge.
    if (x < 0 || (Width() > 0 && x >= Width()) || y < 0) return {};
    const auto row = static_cast<std::size_t>(std::floor(y / m_rowHeight));
    // Header rows lie above the items; stopping here also keeps the subtraction below from
    // wrapping. With one header row and height 200, y 450 is row 2, hence position 1.
    if (row < HeaderRows()) return {};
    EnsureOrder();
    const std::size_t position = row - HeaderRows();
    return position < m_items.size() ? m_items[position] : nullptr;
}

std::pair<float, float> ListView::PointOf(const com::Ptr<ListItem>& item) const {
    // Looking up an item does not sort, so the order has to be brought up to date first.
    EnsureOrder();
    const std::size_t position = PositionOf(com::Variant(item));
    // The vertical middle of the row, so that HitTest finds it again: position 1 under one header
    // row of height 200 gives y 500, which is row 2.
    return {m_rowHeight, (static_cast<float>(position + HeaderRows()) + 0.5f) * m_rowHeight};
}

// Needs an item, not null. The others are deselected first, and rows already unselected get no
// notice.
void ListView::SelectOnly(ListItem* item) {
    for (const com::Ptr<ListItem>& other : m_items)
        if (other.Get() != item && other->m_selected) other->SetSelected(false);
    m_current = item;
    item->SetSelected(true);
}

void ListView::UserMouseDown(int16_t button, int16_t shift, float x, float y) {
    const com::KeepAlive alive(this);  // handlers may close what holds the list
    MouseDown(button, shift, x, y);
    // Tested after MouseDown, so it sees the rows as the handlers left them.
    const com::Ptr<ListItem> item = HitTest(x, y);
    if (!item) return;
    if ((shift & CtrlMask) && button == LeftButton) {
        // Ctrl switches this one row and leaves the others; it also becomes the anchor for a later
        // Shift click.
        item->SetSelected(!item->m_selected);
        m_current = item.Get();
        m_anchor = item;
    } else if ((shift & key::ShiftMask) && button == LeftButton && m_anchor && m_anchor->IsInList()) {
        // The anchor stays put, so ranges can grow and shrink from it: with the anchor at 1, a
        // Shift click at 4 selects 1 to 4, and another at 2 leaves 1 to 2.
        SelectRange(PositionOf(com::Variant(m_anchor)), PositionOf(com::Variant(item)));
        m_current = item.Get();
    } else if (!item->m_selected || button == LeftButton) {
        // Another button on a row already selected does not come here, so a right click keeps a
        // multiple selection.
        SelectOnly(item.Get());
        m_anchor = item;
    }
    if (button == LeftButton) ItemClick(item);
}

void ListView::UserClick(const com::Ptr<ListItem>& item, int16_t button, int16_t shift) {
    const com::KeepAlive alive(this);
    // The point is worked out before MouseDown is raised; if a handler moves the rows, the click
    // lands on whatever is there by then.
    const auto [x, y] = PointOf(item);
    UserMouseDown(button, shift, x, y);
    UserMouseUp(button, shift, x, y);
}

void ListView::UserClickAt(float x, float y, int16_t button) {
    const com::KeepAlive alive(this);
    UserMouseDown(button, 0, x, y);
    UserMouseUp(button, 0, x, y);
}

void ListView::UserDblClick(const com::Ptr<ListItem>& item) {
    const com::KeepAlive alive(this);
    UserClick(item);
    // The first click has already selected the row and raised its events.
    UserSecondClick();
}

void ListView::UserKeyPress(int16_t keyAscii) {
    const com::Ptr<ListView> keepAlive(this);
    KeyPress(keyAscii);
    // A handler can swallow the key by setting it to 0.
    if (keyAscii == 0) return;
    EnsureOrder();
    std::vector<std::string> texts;
    texts.reserve(m_items.size());
    // Collected in the order shown, so the index that type-ahead returns is also a row position.
    for (const com::Ptr<ListItem>& item : m_items) texts.push_back(item->Text());
    if (const auto at = m_typeAhead.Type(keyAscii, texts, CurrentPosition())) MoveByKeyboard(*at, 0);
}

int32_t ListView::PageRows() const {
    // At least one row, so that paging moves even in a low list. Height 1000 with rows of 200 and
    // one header row gives 4; height 150 would give -1 and becomes 1.
    return std::max(1, static_cast<int32_t>(Height() / m_rowHeight) - static_cast<int32_t>(HeaderRows()));
}

std::optional<std::size_t> ListView::CurrentPosition() const {
    if (!m_current) return std::nullopt;
    // Sorted first, because the lookup by item would give its place in the stored order.
    EnsureOrder();
    return PositionOf(com::Variant(com::Ptr<ListItem>(m_current)));
}

void ListView::SelectRange(std::size_t from, std::size_t to) {
    // The ends may come in either order and both belong to the range. The pair refers to the two
    // parameters, which live as long as the method.
    const auto [low, high] = std::minmax(from, to);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const bool inside = i >= low && i <= high;
        // Rows already in the wanted state are skipped.
        if (m_items[i]->m_selected != inside) m_items[i]->SetSelected(inside);
    }
}

void ListView::MoveByKeyboard(std::size_t position, int16_t shift) {
    const com::Ptr<ListItem> item = m_items[position];
    // Staying on the same selected row, such as Up at the top, raises no ItemClick.
    if (item.Get() == m_current && item->m_selected && shift == 0) return;  // nothing moves
    if (shift & key::CtrlMask) {
        // Ctrl moves just the current item; the selection and the anchor stay, and Ctrl with Space
        // can then switch the row.
        m_current = item.Get();
        Changed();
        return;
    }
    if ((shift & key::ShiftMask) && m_anchor && m_anchor->IsInList()) {
        // As with the mouse, Shift selects from the anchor and does not move it.
        SelectRange(PositionOf(com::Variant(m_anchor)), position);
        m_current = item.Get();
    } else {
        SelectOnly(item.Get());
        m_anchor = item;
    }
    ItemClick(item);
}

void ListView::UserKeyDown(int16_t keyCode, int16_t shift) {
    const com::Ptr<ListView> keepAlive(this);
    KeyDown(keyCode, shift);
    EnsureOrder();
    // Read after KeyDown, whose handlers may have changed the current item, and held while the
    // actions below run.
    const com::Ptr<ListItem> current(m_current);
    if (keyCode == 0) return;
    if (keyCode == key::Return) return current ? UserSecondClick() : void();
    if (keyCode == key::F2) return current ? void(UserBeginLabelEdit(current)) : void();
    // The menu key works without a current item too, and then passes null.
    if (keyCode == key::Apps || (keyCode == key::F10 && (shift & key::ShiftMask))) return ContextMenuKey(current);
    if (keyCode == key::Space && (shift & key::CtrlMask)) return current ? current->SetSelected(!current->m_selected) : void();
    if (m_items.empty()) return;
    const auto last = static_cast<int32_t>(m_items.size()) - 1;
    const std::optional<std::size_t> at = CurrentPosition();
    // With no current row, -1 makes Down land on row 0, and a page of 4 on row 3.
    const int32_t row = at ? static_cast<int32_t>(*at) : -1;
    int32_t wanted = 0;
    switch (keyCode) {
        case key::Up: wanted = at ? row - 1 : 0; break;
        case key::Down: wanted = row + 1; break;
        case key::Home: wanted = 0; break;
        case key::End: wanted = last; break;
        case key::PageUp: wanted = row - PageRows(); break;
        case key::PageDown: wanted = row + PageRows(); break;
        default: return;
    }
    // Signed numbers let a step leave the list and be pulled back: Page Up from row 2 with a page
    // of 4 gives -2, hence 0. The test for an empty list above keeps the upper bound from being
    // negative.
    MoveByKeyboard(static_cast<std::size_t>(std::clamp(wanted, 0, last)), shift);
}

bool ListView::UserBeginLabelEdit(const com::Ptr<ListItem>& item) {
    const com::KeepAlive alive(this);
    // An edit still open is dropped without an AfterLabelEdit.
    m_editing.Reset();
    SetSelectedItem(item);
    bool cancel = false;
    BeforeLabelEdit(cancel);
    // The handler may refuse the edit or remove the item, so both are tested before the edit
    // counts as begun.
    if (cancel || !item->IsInList()) return false;
    m_editing = item;
    return true;
}

bool ListView::UserEndLabelEdit(std::string newText) {
    const com::KeepAlive alive(this);
    // Taken out before the event, so a nested call finds no edit to end.
    const com::Ptr<ListItem> item = std::exchange(m_editing, nullptr);
    if (!item || !item->IsInList()) return false;
    bool cancel = false;
    AfterLabelEdit(cancel, newText);
    // AfterLabelEdit can remove the item as well, and SetText would then throw.
    if (cancel || !item->IsInList()) return false;
    item->SetText(std::move(newText));
    return true;
}

bool ListView::UserEditLabel(const com::Ptr<ListItem>& item, std::string newText) {
    // The second step runs only if the first was allowed.
    return UserBeginLabelEdit(item) && UserEndLabelEdit(std::move(newText));
}

void ListView::UserFocus() {
    // Set before the event, so a handler that calls SetFocus does not raise it again.
    m_focused = true;
    GotFocus();
}

void ListView::UserLeave() {
    m_focused = false;
    LostFocus();
}

const com::DispatchTable<ListItems>& ListItems::Members() {
    static const com::DispatchTable<controls::ListItems> table{
        com::Method(1, "Add", &ListItems::Add),
        com::Get(com::DISPID_VALUE, "Item", &ListItems::Item),
        com::Get(2, "Count", &ListItems::Count),
        com::Method(3, "Remove", &ListItems::Remove),
        com::Method(4, "Clear", &ListItems::Clear),
    };
    return table;
}

const com::DispatchTable<ColumnHeaders>& ColumnHeaders::Members() {
    static const com::DispatchTable<controls::ColumnHeaders> table{
        com::Method(1, "Add", &ColumnHeaders::Add),
        com::Get(com::DISPID_VALUE, "Item", &ColumnHeaders::Item),
        com::Get(2, "Count", &ColumnHeaders::Count),
        com::Method(3, "Remove", &ColumnHeaders::Remove),
        com::Method(4, "Clear", &ColumnHeaders::Clear),
    };
    return table;
}

const com::DispatchTable<ListView>& ListView::Members() {
    // Object properties are bound with Set and plain values with Let. The cast at OLEDrag picks
    // the overload without arguments, as the bare name would be ambiguous.
    static const com::DispatchTable<ListView> table{
        com::Get(1, "ListItems", &ListView::ListItems),
        com::Get(2, "ColumnHeaders", &ListView::ColumnHeaders),
        com::Get(3, "View", &ListView::View),           com::Let(3, "View", &ListView::SetView),
        com::Get(4, "Sorted", &ListView::Sorted),       com::Let(4, "Sorted", &ListView::SetSorted),
        com::Get(5, "SortKey", &ListView::SortKey),     com::Let(5, "SortKey", &ListView::SetSortKey),
        com::Get(6, "SortOrder", &ListView::SortOrder), com::Let(6, "SortOrder", &ListView::SetSortOrder),
        com::Get(7, "SelectedItem", &ListView::SelectedItem),
        com::Set(7, "SelectedItem", &ListView::SetSelectedItem),
        com::Get(8, "DropHighlight", &ListView::DropHighlight),
        com::Set(8, "DropHighlight", &ListView::SetDropHighlight),
        com::Get(9, "Icons", &ListView::Icons),         com::Set(9, "Icons", &ListView::SetIcons),
        com::Get(10, "SmallIcons", &ListView::SmallIcons), com::Set(10, "SmallIcons", &ListView::SetSmallIcons),
        com::Get(11, "ColumnHeaderIcons", &ListView::ColumnHeaderIcons),
        com::Set(11, "ColumnHeaderIcons", &ListView::SetColumnHeaderIcons),
        com::Get(12, "Font", &ListView::Font),          com::Set(12, "Font", &ListView::SetFont),
        com::Method(13, "HitTest", &ListView::HitTest),
        com::Method(14, "OLEDrag", static_cast<void (ListView::*)()>(&ListView::OLEDrag)),
        com::Method(15, "Refresh", &ListView::Refresh),
        com::Method(16, "SetFocus", &ListView::SetFocus),
    };
    return table;
}

}  // namespace controls
