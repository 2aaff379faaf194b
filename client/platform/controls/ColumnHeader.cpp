/*
 * Passes a column's edits on to the list that owns it. Moving a column also renumbers its
 * siblings, reached through the list's own column vector, before the list is told once.
 */
#include "controls/ColumnHeader.h"

#include "controls/ListView.h"

namespace controls {

// Without a list the new value is kept and nobody is told. The setters do not compare first, so
// setting the same value again still notifies.
void ColumnHeader::Changed() {
    if (m_list) m_list->ColumnsChanged();
}

void ColumnHeader::SetText(std::string text) {
    m_text = std::move(text);
    Changed();
}

void ColumnHeader::SetWidth(float width) {
    m_width = width;
    Changed();
}

void ColumnHeader::SetAlignment(int16_t alignment) {
    m_alignment = alignment;
    Changed();
}

void ColumnHeader::SetPosition(int32_t position) {
    if (!m_list) return;
    const int32_t count = m_list->ColumnCount();
    if (position < 1 || position > count) throw com::Error::Runtime(com::err::InvalidArgument, "ColumnHeader");
    // The others keep their relative order around the moved column.
    for (const com::Ptr<ColumnHeader>& other : m_list->m_columns) {
        if (other.Get() == this) continue;
        // Closes the gap the column leaves, then opens one at its new place. Moving A from 1 to 3
        // among A, B, C, D gives B 1 and C 2, while D drops to 3 and returns to 4.
        if (other->m_position > m_position) --other->m_position;
        if (other->m_position >= position) ++other->m_position;
    }
    // Must follow the loop, which compares against the old position.
    m_position = position;
    Changed();
}

const com::DispatchTable<ColumnHeader>& ColumnHeader::Members() {
    static const com::DispatchTable<ColumnHeader> table{
        com::Get(com::DISPID_VALUE, "Text", &ColumnHeader::Text), com::Let(com::DISPID_VALUE, "Text", &ColumnHeader::SetText),
        com::Get(1, "Key", &ColumnHeader::Key),
        com::Get(2, "Width", &ColumnHeader::Width),               com::Let(2, "Width", &ColumnHeader::SetWidth),
        com::Get(3, "Index", &ColumnHeader::Index),
        com::Get(4, "Position", &ColumnHeader::Position),         com::Let(4, "Position", &ColumnHeader::SetPosition),
        com::Get(5, "SubItemIndex", &ColumnHeader::SubItemIndex),
        com::Get(6, "Alignment", &ColumnHeader::Alignment),       com::Let(6, "Alignment", &ColumnHeader::SetAlignment),
        com::Get(7, "Tag", &ColumnHeader::Tag),                   com::Let(7, "Tag", &ColumnHeader::SetTag),
    };
    return table;
}

}  // namespace controls
