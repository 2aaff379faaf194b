#pragma once
// The dialogs that can raise a message, and the title text each gives the message box.

#include "com/Guid.h"

#include <cstdint>
#include <string_view>

namespace Mishap {

enum class eQUORVANE_DIALOGS : int32_t {
    SiteDeploy = 0,
};

inline constexpr com::Guid kDialogsEnumId = com::Guid::Literal("{3F9E9D43-A2D8-11D3-84F6-00C04F4D5DD6}");

// The dialog's title text; a value outside the enumeration gives the text of SiteDeploy.
std::string_view TitleText(eQUORVANE_DIALOGS dialog);

}  // namespace Mishap
