#pragma once
// How an object package import treats nodes that exist on the server already. Clients only store
// the value and pass it on.

#include "com/Guid.h"

#include <cstdint>

namespace ox {

inline constexpr com::Guid IID_ImportMode = com::Guid::Literal("{2CCE8AD0-1C25-11D2-86D9-0060979CEDAD}");

enum ImportMode : int32_t {
    imCreateNew = 1,       // every imported node becomes a new node
    imUpdateExisting = 2,  // nodes with a known GUID are updated, the others created
    imSkipExisting = 3,    // nodes with a known GUID are left alone
};

}  // namespace ox
