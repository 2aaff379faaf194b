#pragma once
// ListMemory: how the person left the container list, kept between runs in the settings store:
// each column's width ("ListColumnWidth1" to "ListColumnWidth4", twips) and the sort
// ("ListSortColumn", a column key; "ListSortDescending"). A stored value that cannot be read
// gives its own default and the others still apply; Keep writes them all together.

#include "host/ListColumns.h"

#include "interfaces/Settings.h"

#include "controls/ListView.h"

#include <array>
#include <string>

namespace deskhost {

class ListMemory {
public:
    static constexpr int32_t kNarrowest = 15;       // twips: a column one pixel wide still shows its edge
    static constexpr int32_t kWidest = 15 * 10000;  // twips: ten thousand pixels

    explicit ListMemory(com::Ptr<ox::Settings> settings);  // reads the kept values

    const std::array<float, kListColumns.size()>& Widths() const { return m_widths; }
    const std::string& SortColumn() const { return m_sortColumn; }  // a key of kListColumns
    bool SortDescending() const { return m_descending; }

    // The list's column widths as they are now and the sort the list shows.
    void Keep(const controls::ListView& list, const std::string& sortColumn, bool descending);

private:
    com::Ptr<ox::Settings> m_settings;
    std::array<float, kListColumns.size()> m_widths{};
    std::string m_sortColumn;
    bool m_descending = false;
};

}  // namespace deskhost
