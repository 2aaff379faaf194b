#pragma once
// Looking names up in the values read with a node.

#include "server/NodeRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace outside {

// The 0-based position of the name, or -1.
int32_t IndexOfName(const std::vector<NamedValue>& values, const std::string& name);
// The value at index; out of range fails with error 9 naming the list.
const NamedValue& NamedValueAt(const std::vector<NamedValue>& values, int32_t index, const char* list);

}  // namespace outside
