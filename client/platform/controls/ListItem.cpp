/*
 * Keeps one row's state and reports edits to the list that holds it. The item reaches its list
 * through a raw pointer that the list nulls when the item leaves, so its methods check that
 * pointer first and throw once it is null. An edit is stored, then announced through Changed, and
 * marks the list's order stale if it can alter the text sorted by. Sub-items point back to their
 * item in the same way, but a removed one goes on working and just notifies no one.
 */
#include "controls/ListItem.h"

#include "controls/ControlErrors.h"
#include "controls/ListView.h"

namespace controls {

namespace {
constexpr int32_t ControlDeleted = 35605;
constexpr int32_t InvalidPropertyValue = 380;
constexpr const char* kSource = "ListItem";
}  // namespace

ListItem::ListItem(ListView* list, std::string key, std::string text)
    : m_list(list), m_key(std::move(key)), m_text(std::move(text)), m_foreColor(syscolor::WindowText) {}

// Sub-items are counted objects that a caller may still hold, so their raw back pointer is cleared
// before the item goes.
ListItem::~ListItem() {
    for (const com::Ptr<ListSubItem>& sub : m_subItems) sub->m_item = nullptr;
}

void ListItem::RequireLive() const {
    if (!m_list) throw com::Error(ControlDeleted, kSource, "Control has been deleted");
}

// Uses m_list without a test, so callers must have made sure that the item is still in a list.
void ListItem::Changed() { m_list->ItemChanged(com::Ptr<ListItem>(this)); }

const std::string& ListItem::Key() const {
    RequireLive();
    return m_key;
}

void ListItem::SetKey(std::string key) {
    RequireLive();
    // The list does the change, because its key map has to follow and another item may hold the
    // key.
    m_list->Rekey(*this, std::move(key));
}

const std::string& ListItem::Text() const {
    RequireLive();
    return m_text;
}

void ListItem::SetText(std::string text) {
    RequireLive();
    // An equal text stops here, so it causes neither a change notice nor a new sort.
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
    // Sort key 0 means the item's own text; with another key this edit can't move the row.
    if (m_list->m_sortKey == 0) m_list->MarkOrderStale();
}

std::string ListItem::SubItem(int32_t index) const {
    RequireLive();
    // Column 0 is the item's text, so with three columns the valid indexes are 1 and 2.
    if (index < 1 || index >= m_list->ColumnCount()) throw com::Error(InvalidPropertyValue, kSource, "Invalid property value");
    // Sub-items are made on demand: with one stored and three columns, index 2 is valid but has no
    // object yet and reads as empty.
    return static_cast<std::size_t>(index) <= m_subItems.size() ? m_subItems[index - 1]->Text() : std::string();
}

void ListItem::SetSubItem(int32_t index, std::string text) {
    RequireLive();
    if (index < 1 || index >= m_list->ColumnCount()) throw com::Error(InvalidPropertyValue, kSource, "Invalid property value");
    while (m_subItems.size() < static_cast<std::size_t>(index)) AddSubItem(std::nullopt, std::string(), std::string());
    // The loop has filled the gap with empty, keyless sub-items. Setting index 3 on an item with
    // none creates three and gives the text to the third.
    m_subItems[index - 1]->SetText(std::move(text));
}

com::Ptr<controls::ListSubItems> ListItem::ListSubItems() {
    RequireLive();
    // Each call makes a new collection object, but they all work on this item's own sub-items and
    // keep the item alive.
    return com::Make<controls::ListSubItems>(com::Ptr<ListItem>(this));
}

com::Ptr<ListSubItem> ListItem::AddSubItem(std::optional<int32_t> index, const std::string& key, const std::string& text) {
    RequireLive();
    // Without an index the sub-item goes at the end. With two present, 1 to 3 are valid and 3
    // appends. The number of columns sets no limit here, unlike in SetSubItem.
    const int32_t at = index.value_or(SubItemCount() + 1);
    if (at < 1 || at > SubItemCount() + 1) throw err::Raise(err::IndexOutOfBounds, kSource);
    for (const com::Ptr<ListSubItem>& sub : m_subItems)
        if (!key.empty() && com::EqualsNoCase(sub->Key(), key)) throw com::Error::Runtime(err::KeyNotUnique, kSource);
    auto sub = com::Make<ListSubItem>(this, key, text);
    m_subItems.insert(m_subItems.begin() + (at - 1), sub);
    // Comes before Changed, so that whoever hears of the change already reads the new indexes.
    Renumber();
    Changed();
    // An insert moves later sub-items one column on, so a sort by a further column may now read
    // other texts.
    if (m_list->m_sortKey > 0) m_list->MarkOrderStale();
    return sub;
}

com::Ptr<ListSubItem> ListItem::SubItemAt(const com::Variant& indexOrKey) const {
    RequireLive();
    // A string is taken as a key, compared without regard to case; anything else is converted to a
    // 1-based index. The two fail with different errors.
    if (indexOrKey.IsString()) {
        for (const com::Ptr<ListSubItem>& sub : m_subItems)
            if (com::EqualsNoCase(sub->Key(), indexOrKey.StringValue())) return sub;
        throw com::Error::Runtime(err::ElementNotFound, kSource);
    }
    const int32_t index = indexOrKey.ToLong();
    if (index < 1 || index > SubItemCount()) throw err::Raise(err::IndexOutOfBounds, kSource);
    return m_subItems[index - 1];
}

void ListItem::RemoveSubItem(const com::Variant& indexOrKey) {
    // This lookup also checks that the item is still in a list, and the pointer keeps the sub-item
    // alive past the erase.
    const com::Ptr<ListSubItem> sub = SubItemAt(indexOrKey);
    // From here on, edits to a sub-item someone still holds no longer reach this item.
    sub->m_item = nullptr;
    std::erase(m_subItems, sub);
    Renumber();
    Changed();
    if (m_list->m_sortKey > 0) m_list->MarkOrderStale();
}

void ListItem::ClearSubItems() {
    RequireLive();
    for (const com::Ptr<ListSubItem>& sub : m_subItems) sub->m_item = nullptr;
    m_subItems.clear();
    Changed();
    if (m_list->m_sortKey > 0) m_list->MarkOrderStale();
}

void ListItem::Renumber() {
    for (std::size_t i = 0; i < m_subItems.size(); ++i) m_subItems[i]->m_index = static_cast<int32_t>(i + 1);
}

const com::Variant& ListItem::Icon() const {
    RequireLive();
    return m_icon;
}

void ListItem::SetIcon(com::Variant icon) {
    RequireLive();
    // Checked before the assignment, so a refused icon leaves the old one in place.
    m_list->ValidateIcon(m_list->m_icons, icon);
    m_icon = std::move(icon);
    Changed();
}

const com::Variant& ListItem::SmallIcon() const {
    RequireLive();
    return m_smallIcon;
}

void ListItem::SetSmallIcon(com::Variant icon) {
    RequireLive();
    m_list->ValidateIcon(m_list->m_smallIcons, icon);
    m_smallIcon = std::move(icon);
    Changed();
}

bool ListItem::Selected() const {
    RequireLive();
    return m_selected;
}

void ListItem::SetSelected(bool selected) {
    RequireLive();
    if (selected == m_selected) return;
    m_selected = selected;
    // Selecting takes over as current item only if the list has none, and it deselects no other
    // item. Deselecting leaves the current item as it is.
    if (selected && !m_list->m_current) m_list->m_current = this;
    Changed();
}

bool ListItem::Ghosted() const {
    RequireLive();
    return m_ghosted;
}

void ListItem::SetGhosted(bool ghosted) {
    RequireLive();
    m_ghosted = ghosted;
    Changed();
}

int32_t ListItem::ForeColor() const {
    RequireLive();
    return m_foreColor;
}

void ListItem::SetForeColor(int32_t color) {
    RequireLive();
    m_foreColor = color;
    Changed();
}

bool ListItem::Bold() const {
    RequireLive();
    return m_bold;
}

void ListItem::SetBold(bool bold) {
    RequireLive();
    m_bold = bold;
    Changed();
}

const com::Variant& ListItem::Tag() const {
    RequireLive();
    return m_tag;
}

void ListItem::SetTag(com::Variant tag) {
    RequireLive();
    // Raises no change notice, unlike the setters around it.
    m_tag = std::move(tag);
}

int32_t ListItem::Index() const {
    RequireLive();
    // m_position counts in the stored order, which may be waiting for a sort, so the sort must run
    // before it is read.
    m_list->EnsureOrder();
    return static_cast<int32_t>(m_position + 1);
}

void ListSubItem::Changed() {
    // The sub-item may have been removed from its item, or the item from its list. In both cases
    // the new value is kept and nobody is told.
    if (!m_item || !m_item->m_list) return;
    m_item->Changed();
    // Sub-item n holds column n, so its index compares directly with the sort key.
    if (m_item->m_list->m_sortKey == m_index) m_item->m_list->MarkOrderStale();
}

void ListSubItem::SetText(std::string text) {
    m_text = std::move(text);
    Changed();
}

void ListSubItem::SetForeColor(int32_t color) {
    m_foreColor = color;
    Changed();
}

void ListSubItem::SetBold(bool bold) {
    m_bold = bold;
    Changed();
}

void ListSubItem::SetReportIcon(com::Variant icon) {
    // The key can be checked only while a list is reachable; a detached sub-item stores it
    // unchecked.
    if (m_item && m_item->m_list) m_item->m_list->ValidateIcon(m_item->m_list->m_smallIcons, icon);
    m_reportIcon = std::move(icon);
    Changed();
}

const com::DispatchTable<ListSubItem>& ListSubItem::Members() {
    // The table is built on the first call and shared afterwards. Text has the default member's
    // id, so it is what a caller gets without naming a member.
    static const com::DispatchTable<ListSubItem> table{
        com::Get(com::DISPID_VALUE, "Text", &ListSubItem::Text), com::Let(com::DISPID_VALUE, "Text", &ListSubItem::SetText),
        com::Get(1, "Key", &ListSubItem::Key),
        com::Get(2, "ForeColor", &ListSubItem::ForeColor),        com::Let(2, "ForeColor", &ListSubItem::SetForeColor),
        com::Get(3, "Bold", &ListSubItem::Bold),                  com::Let(3, "Bold", &ListSubItem::SetBold),
        com::Get(4, "ReportIcon", &ListSubItem::ReportIcon),      com::Let(4, "ReportIcon", &ListSubItem::SetReportIcon),
        com::Get(5, "Tag", &ListSubItem::Tag),                    com::Let(5, "Tag", &ListSubItem::SetTag),
        com::Get(6, "Index", &ListSubItem::Index),
    };
    return table;
}

const com::DispatchTable<ListSubItems>& ListSubItems::Members() {
    static const com::DispatchTable<ListSubItems> table{
        com::Method(1, "Add", &ListSubItems::Add),
        com::Get(com::DISPID_VALUE, "Item", &ListSubItems::Item),
        com::Get(2, "Count", &ListSubItems::Count),
        com::Method(3, "Remove", &ListSubItems::Remove),
        com::Method(4, "Clear", &ListSubItems::Clear),
    };
    return table;
}

const com::DispatchTable<ListItem>& ListItem::Members() {
    static const com::DispatchTable<ListItem> table{
        com::Get(com::DISPID_VALUE, "Text", &ListItem::Text), com::Let(com::DISPID_VALUE, "Text", &ListItem::SetText),
        com::Get(1, "Key", &ListItem::Key),                   com::Let(1, "Key", &ListItem::SetKey),
        com::Get(2, "SubItems", &ListItem::SubItemMember),    com::Let(2, "SubItems", &ListItem::SetSubItem),
        com::Get(3, "ListSubItems", &ListItem::ListSubItems),
        com::Get(4, "Icon", &ListItem::Icon),                 com::Let(4, "Icon", &ListItem::SetIcon),
        com::Get(5, "SmallIcon", &ListItem::SmallIcon),       com::Let(5, "SmallIcon", &ListItem::SetSmallIcon),
        com::Get(6, "Selected", &ListItem::Selected),         com::Let(6, "Selected", &ListItem::SetSelected),
        com::Get(7, "Ghosted", &ListItem::Ghosted),           com::Let(7, "Ghosted", &ListItem::SetGhosted),
        com::Get(8, "ForeColor", &ListItem::ForeColor),       com::Let(8, "ForeColor", &ListItem::SetForeColor),
        com::Get(9, "Bold", &ListItem::Bold),                 com::Let(9, "Bold", &ListItem::SetBold),
        com::Get(10, "Tag", &ListItem::Tag),                  com::Let(10, "Tag", &ListItem::SetTag),
        com::Get(11, "Index", &ListItem::Index),
    };
    return table;
}

}  // namespace controls
