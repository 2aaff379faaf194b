/*
 * Searches and bounds-checks the value vectors behind the property and content lists.
 */
#include "server/NamedValueLookup.h"

#include "com/Error.h"

namespace outside {

int32_t IndexOfName(const std::vector<NamedValue>& values, const std::string& name) {
    // Scans from the front, so the first of several equal names wins.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

const NamedValue& NamedValueAt(const std::vector<NamedValue>& values, int32_t index, const char* list) {
    // With three values, 0 to 2 pass; -1 and 3 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        throw com::Error::Runtime(com::err::SubscriptOutOfRange, list, "item " + std::to_string(index));
    return values[static_cast<std::size_t>(index)];
}

}  // namespace outside
