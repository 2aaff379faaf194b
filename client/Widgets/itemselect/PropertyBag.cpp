/*
 * Keeps named values in a vector that reads and writes both search through Find, so the two agree
 * on which names are equal.
 */
#include "itemselect/PropertyBag.h"

#include "com/TextFold.h"

#include <algorithm>

namespace Panelkit {

// Returns a pointer into the vector, good only until an entry is added, or null when no name
// matches.
PropertyBag::Entry* PropertyBag::Find(const std::string& name) {
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& e) { return com::EqualsNoCase(e.first, name); });
    return found == m_entries.end() ? nullptr : &*found;
}

com::Variant PropertyBag::ReadProperty(const std::string& name, const com::Variant& defaultValue) {
    const Entry* entry = Find(name);
    return entry ? entry->second : defaultValue;
}

void PropertyBag::WriteProperty(const std::string& name, const com::Variant& value) {
    // Only the value is replaced: writing "CAPTION" after "Caption" keeps the first spelling.
    if (Entry* entry = Find(name)) entry->second = value;
    else m_entries.emplace_back(name, value);
}

const com::DispatchTable<PropertyBag>& PropertyBag::Members() {
    static const com::DispatchTable<PropertyBag> table{
        com::Method(1, "ReadProperty", &PropertyBag::ReadProperty),
        com::Method(2, "WriteProperty", &PropertyBag::WriteProperty),
    };
    return table;
}

}  // namespace Panelkit
