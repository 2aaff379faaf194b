#pragma once
// ListItem: one item of a ListView: key, text, the texts of the further columns (SubItems, or
// ListSubItems with their own colours), icons by image-list key, selected and ghosted states.
// A removed item answers nothing (35605).

#include "controls/ListSubItem.h"

#include <vector>

namespace controls {

class ListView;
class ListSubItems;

class ListItem final : public com::Object<ListItem> {
public:
    ListItem(ListView* list, std::string key, std::string text);
    ~ListItem() override;

    const std::string& Key() const;
    void SetKey(std::string key);  // another item's key fails with 35602
    const std::string& Text() const;
    void SetText(std::string text);
    // Column i's text (1 to the number of columns - 1; others fail with 380); unset ones are empty.
    std::string SubItem(int32_t index) const;
    void SetSubItem(int32_t index, std::string text);
    com::Ptr<controls::ListSubItems> ListSubItems();
    const com::Variant& Icon() const;  // an Icons key
    void SetIcon(com::Variant icon);
    const com::Variant& SmallIcon() const;  // a SmallIcons key
    void SetSmallIcon(com::Variant icon);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Ghosted() const;
    void SetGhosted(bool ghosted);
    int32_t ForeColor() const;  // default window text
    void SetForeColor(int32_t color);
    bool Bold() const;
    void SetBold(bool bold);
    const com::Variant& Tag() const;
    void SetTag(com::Variant tag);
    int32_t Index() const;  // position in the list as shown, from 1

    bool IsInList() const { return m_list != nullptr; }

    // The sub-items themselves (position i - 1 holds column i).
    com::Ptr<ListSubItem> AddSubItem(std::optional<int32_t> index, const std::string& key, const std::string& text);
    com::Ptr<ListSubItem> SubItemAt(const com::Variant& indexOrKey) const;  // 35600 / 35601 when absent
    void RemoveSubItem(const com::Variant& indexOrKey);
    void ClearSubItems();
    int32_t SubItemCount() const { return static_cast<int32_t>(m_subItems.size()); }

    static const com::DispatchTable<ListItem>& Members();

private:
    friend class ListView;
    friend class ListSubItem;

    void RequireLive() const;
    void Changed();
    void Renumber();
    std::string SubItemMember(int32_t index) const { return SubItem(index); }

    ListView* m_list;
    std::string m_key;
    std::string m_text;
    std::vector<com::Ptr<ListSubItem>> m_subItems;
    com::Variant m_icon;
    com::Variant m_smallIcon;
    com::Variant m_tag;
    int32_t m_foreColor;
    bool m_selected = false;
    bool m_ghosted = false;
    bool m_bold = false;
    std::size_t m_position = 0;  // in the list's shown order, 0-based, kept current by the list
};

// ListSubItems: the collection face of one item's sub-items.
class ListSubItems final : public com::Object<ListSubItems> {
public:
    explicit ListSubItems(com::Ptr<ListItem> item) : m_item(std::move(item)) {}

    com::Ptr<ListSubItem> Add(std::optional<int32_t> index, std::optional<std::string> key,
                              std::optional<std::string> text) {
        return m_item->AddSubItem(index, key.value_or(""), text.value_or(""));
    }
    com::Ptr<ListSubItem> Item(const com::Variant& indexOrKey) const { return m_item->SubItemAt(indexOrKey); }
    void Remove(const com::Variant& indexOrKey) { m_item->RemoveSubItem(indexOrKey); }
    void Clear() { m_item->ClearSubItems(); }
    int32_t Count() const { return m_item->SubItemCount(); }

    static const com::DispatchTable<ListSubItems>& Members();

private:
    com::Ptr<ListItem> m_item;
};

}  // namespace controls
