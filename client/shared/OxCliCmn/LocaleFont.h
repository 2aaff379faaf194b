#pragma once
// The font of a text control adjusted to the user's language: charset, face and size by the
// user's default locale identifier.

#include "com/Ptr.h"
#include "com/Unknown.h"

#include <cstdint>

namespace OxCliCmn {

// Sets "Charset", "Name" and "Size" of the font object late-bound, in that order (callers pass
// size 8). Any failure ends it silently; what was set stays set.
void ApplyLocaleFont(const com::Ptr<com::Unknown>& font, int32_t size);

}  // namespace OxCliCmn
