#pragma once
// Window handles and stacking ranks, unique in the process (the library is shared): what a user
// control hands its binders as its cookie, and what orders siblings front to back.

#include <cstdint>

namespace controls {

int32_t NewWindowHandle();
int64_t NextFrontIndex();  // above every rank given so far
int64_t NextBackIndex();   // below every rank given so far

}  // namespace controls
