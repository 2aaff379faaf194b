#pragma once
// ListSubItem: the text of one further column of a list item, with its own colour and icon.

#include "controls/SystemColors.h"

#include "com/Object.h"

#include <string>

namespace controls {

class ListItem;

class ListSubItem final : public com::Object<ListSubItem> {
public:
    ListSubItem(ListItem* item, std::string key, std::string text)
        : m_item(item), m_key(std::move(key)), m_text(std::move(text)) {}

    const std::string& Key() const { return m_key; }
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    int32_t ForeColor() const { return m_foreColor; }  // default window text
    void SetForeColor(int32_t color);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);
    const com::Variant& ReportIcon() const { return m_reportIcon; }  // a SmallIcons key
    void SetReportIcon(com::Variant icon);
    const com::Variant& Tag() const { return m_tag; }
    void SetTag(com::Variant tag) { m_tag = std::move(tag); }
    int32_t Index() const { return m_index; }  // from 1

    static const com::DispatchTable<ListSubItem>& Members();

private:
    friend class ListItem;
    void Changed();

    ListItem* m_item;  // the item owns its sub-items; nulled when it goes
    std::string m_key;
    std::string m_text;
    int32_t m_foreColor = syscolor::WindowText;
    bool m_bold = false;
    com::Variant m_reportIcon;
    com::Variant m_tag;
    int32_t m_index = 0;
};

}  // namespace controls
