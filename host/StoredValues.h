#pragma once
// Reading the host's own values from the settings store. A value that is missing, Null or not of
// its kind (text where a number belongs, a number out of its range) reads as nothing, so the
// caller falls back to its default for that value alone and the others still apply.

#include "interfaces/Settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace deskhost {

std::optional<int32_t> StoredLong(ox::Settings& settings, const std::string& name, int32_t lowest, int32_t highest);
std::optional<bool> StoredBool(ox::Settings& settings, const std::string& name);
std::optional<std::string> StoredText(ox::Settings& settings, const std::string& name);

}  // namespace deskhost
