#pragma once
// The type library every Formwork class belongs to.

#include "com/Guid.h"

namespace Formwork {

inline constexpr com::Guid kTypeLibrary = com::Guid::Literal("{3FE04878-1DAF-11D2-9F69-0060979CED75}");

}  // namespace Formwork
