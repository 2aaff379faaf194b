#pragma once
// The node types of the server model (Node::Type values, ox::NodeTypeMask): their display names,
// which are leaves, the item type each container holds and the server-root property that names
// its recycler. A value not in the table is a container, shows as "Item" and has neither.

#include <cstdint>
#include <string_view>

namespace OxCliCmn {

std::string_view NodeTypeName(int32_t type);  // "Channel", "Posting", ...; "Item" when unnamed
bool IsLeafType(int32_t type);
int32_t ItemTypeOf(int32_t type);                        // 0 when the type holds no items
int32_t ContainerTypeOf(int32_t itemType);               // the type holding such items; 0 for none
std::string_view RecyclerPropertyOf(int32_t type);       // empty when the type has no recycler

}  // namespace OxCliCmn
