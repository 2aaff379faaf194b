#pragma once
// A read of a node's children under a type filter, with the filter found put back afterwards (also
// when the read fails): the server hands every caller the same children collection, so a filter
// left behind would narrow what other views read.

#include "interfaces/NodeCollection.h"

namespace OxCliCmn {

template <class Read>
auto UnderTypeFilter(ox::NodeCollection& children, int32_t typeFilter, Read read) {
    const int32_t previous = children.TypeFilter();
    children.SetTypeFilter(typeFilter);
    try {
        auto result = read();
        children.SetTypeFilter(previous);
        return result;
    } catch (...) {
        children.SetTypeFilter(previous);
        throw;
    }
}

}  // namespace OxCliCmn
