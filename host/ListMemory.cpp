/*
 * Loads the list's column widths and sort from the settings when constructed, and writes them back
 * when Keep is called. Names and limits are shared by both directions, so what Keep writes is what
 * the constructor accepts. Stored widths are tied to the column's position in kListColumns, the
 * sort to the column's key.
 */
#include "host/ListMemory.h"

#include "host/StoredValues.h"

#include "interfaces/SettingsBatch.h"

#include <algorithm>

namespace deskhost {

namespace {
constexpr std::string_view kWidthRoot = "ListColumnWidth";  // + 1-based column position
constexpr std::string_view kSortColumn = "ListSortColumn";
constexpr std::string_view kSortDescending = "ListSortDescending";

// Index 0 gives "ListColumnWidth1".
std::string WidthName(std::size_t column) { return std::string(kWidthRoot) + std::to_string(column + 1); }

bool IsColumnKey(const std::string& key) {
    return std::ranges::any_of(kListColumns, [&key](const ListColumn& column) { return column.key == key; });
}
}  // namespace

ListMemory::ListMemory(com::Ptr<ox::Settings> settings) : m_settings(std::move(settings)) {
    for (std::size_t i = 0; i < kListColumns.size(); ++i)
        m_widths[i] = static_cast<float>(
            StoredLong(*m_settings, WidthName(i), kNarrowest, kWidest).value_or(static_cast<int32_t>(kListColumns[i].width)));
    const std::optional<std::string> column = StoredText(*m_settings, std::string(kSortColumn));
    // A stored key that no longer names a column falls back to the first column, so SortColumn
    // gives a usable key after loading.
    m_sortColumn = column && IsColumnKey(*column) ? *column : std::string(kListColumns[0].key);
    m_descending = StoredBool(*m_settings, std::string(kSortDescending)).value_or(false);
}

void ListMemory::Keep(const controls::ListView& list, const std::string& sortColumn, bool descending) {
    ox::WriteTogether(m_settings, [&] {
        for (const com::Ptr<controls::ColumnHeader>& column : list.Columns()) {
            // Index counts from 1. An index of 0 would become -1 and wrap to a huge unsigned
            // value, which the range check below rejects.
            const auto position = static_cast<std::size_t>(column->Index() - 1);
            // A column is kept only when its key matches its position, so a list with other
            // headers cannot overwrite these widths.
            if (position >= kListColumns.size() || column->Key() != kListColumns[position].key) continue;
            const auto width = static_cast<int32_t>(column->Width());
            // A column dragged to width 0 is stored as 15, which the constructor's range check
            // accepts.
            m_settings->SetItem(WidthName(position), com::Variant(std::clamp(width, kNarrowest, kWidest)));
        }
        m_settings->SetItem(std::string(kSortColumn), com::Variant(sortColumn));
        m_settings->SetItem(std::string(kSortDescending), com::Variant(descending));
    });
    m_sortColumn = sortColumn;
    m_descending = descending;
}

}  // namespace deskhost
