/*
 * Answers by a linear search of PackageKey::All, so a new key must be added there too.
 */
#include "OxCliCmn/PackageKeys.h"

#include <algorithm>

namespace OxCliCmn {

bool IsPackageGroupKey(std::string_view key) { return std::ranges::find(PackageKey::All, key) != PackageKey::All.end(); }

}  // namespace OxCliCmn
