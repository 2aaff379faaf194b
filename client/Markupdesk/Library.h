#pragma once
// What the classes of the library share: its type library, its title and the error both controls
// raise when Init comes twice.

#include "com/Error.h"
#include "com/Guid.h"

#include <string>
#include <string_view>

namespace Markupdesk {

inline constexpr com::Guid kTypeLibrary = com::Guid::Literal("{009BED15-8951-11D1-88C8-006097B58A00}");
inline constexpr std::string_view kLibraryTitle = "OXHtmlEditorManagerUI";  // message box titles

inline constexpr int32_t InitCalledTwiceNumber = com::err::ObjectErrorBase + 100;

// "ERROR: Init called without UnInit.", raised from source ("TestControl::Init", ...).
inline com::Error InitCalledTwice(std::string source) {
    return com::Error(InitCalledTwiceNumber, std::move(source), "ERROR: Init called without UnInit.");
}

}  // namespace Markupdesk
