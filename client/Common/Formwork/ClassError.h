#pragma once
// The one error the classes raise of their own, and the message box in which the operations that
// handle their failures report them.

#include "com/Error.h"

#include <string>
#include <string_view>

namespace Formwork {

inline constexpr int32_t kNotInitialized = -2147221104;  // the OLE user error base plus 400

// "ERROR: Object not initialized." raised from the given source.
com::Error NotInitialized(std::string source);

// Shows "ERROR <className>::<operation> <number> <description>" with an OK button under the title
// "Calvenne Quorvane".
void ShowFailure(std::string_view className, std::string_view operation, const std::exception& failure);

}  // namespace Formwork
