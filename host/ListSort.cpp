/*
 * Orders the rows when the list is sorted by date and remembers the column and direction of the
 * current sort. A fill calls GetDefaultSort and then DoListViewSort; the first sets a flag that
 * tells the second to keep the direction instead of reversing it.
 */
#include "host/ListSort.h"

#include "host/ListColumns.h"

#include "controls/ListItem.h"

#include "com/Collection.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace deskhost {

namespace {
constexpr std::string_view kDateColumn = kListColumns[3].key;
}  // namespace

void ListSort::DoListViewSort(const std::string& strColumnHeader, com::Ptr<com::Collection>& pColSortedListitems) {
    // The flag is taken and cleared before the early return, so a fill sorted by text cannot
    // affect a later click on the date column.
    const bool fill = std::exchange(m_fillSort, false);
    m_column = strColumnHeader;
    if (strColumnHeader != kDateColumn || !m_list) {
        // Forgetting the direction makes the next date sort start with the oldest again.
        m_oldestFirst.reset();
        return;
    }
    std::vector<std::pair<com::Date, std::string>> rows;
    for (int32_t i = 1; i <= m_list->Count(); ++i) {
        const std::string key = m_list->ListItems(i)->Key();
        rows.emplace_back(m_server->GetNodeByGuid(key, true)->LastModified(), key);
    }
    // With no direction yet, a click gives oldest first, a second click newest first, and a fill
    // after that stays newest first.
    const bool oldestFirst = fill ? m_oldestFirst.value_or(true) : !m_oldestFirst.value_or(false);
    std::ranges::stable_sort(rows, [oldestFirst](const auto& a, const auto& b) {
        // Newest first swaps the operands rather than negating the result, so equal dates still
        // compare as equal and keep their order.
        return oldestFirst ? a.first < b.first : b.first < a.first;
    });
    for (const auto& row : rows) pColSortedListitems->Add(com::Variant(row.second), row.second);
    m_oldestFirst = oldestFirst;
}

// The list asks for the default column just before it sorts a fill.
std::string ListSort::GetDefaultSort() {
    m_fillSort = true;
    return m_column.empty() ? std::string(kListColumns[0].key) : m_column;
}

bool ListSort::Descending() const {
    if (m_oldestFirst) return !*m_oldestFirst;
    return m_list && m_list->SortOrder() == 1;
}

const com::DispatchTable<ListSort>& ListSort::Members() {
    static const com::DispatchTable<ListSort> table{
        com::Method(1, "DoListViewSort", &ListSort::DoListViewSort),
        com::Method(2, "GetDefaultSort", &ListSort::GetDefaultSort),
    };
    return table;
}

}  // namespace deskhost
