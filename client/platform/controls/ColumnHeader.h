#pragma once
// ColumnHeader: one column of a ListView in report view: key, text, width (twips), 1-based
// index and display position.

#include "com/Object.h"

#include <string>

namespace controls {

class ListView;

class ColumnHeader final : public com::Object<ColumnHeader> {
public:
    ColumnHeader(ListView* list, std::string key, std::string text, float width)
        : m_list(list), m_key(std::move(key)), m_text(std::move(text)), m_width(width) {}

    const std::string& Key() const { return m_key; }
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    float Width() const { return m_width; }  // default 1440
    void SetWidth(float width);
    int32_t Index() const { return m_index; }
    int32_t SubItemIndex() const { return m_index - 1; }  // 0: the item's own text
    int32_t Position() const { return m_position; }     // display order, from 1
    void SetPosition(int32_t position);
    int16_t Alignment() const { return m_alignment; }    // 0 left, 1 right, 2 centre
    void SetAlignment(int16_t alignment);
    const com::Variant& Tag() const { return m_tag; }
    void SetTag(com::Variant tag) { m_tag = std::move(tag); }

    static const com::DispatchTable<ColumnHeader>& Members();

private:
    friend class ListView;
    void Changed();

    ListView* m_list;  // the list owns its columns
    std::string m_key;
    std::string m_text;
    float m_width;
    int32_t m_index = 0;
    int32_t m_position = 0;
    int16_t m_alignment = 0;
    com::Variant m_tag;
};

}  // namespace controls
