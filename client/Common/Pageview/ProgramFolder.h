#pragma once
// The folder of the running program, where the files shipped with it (the help file) live.

#include <filesystem>

namespace Pageview {

std::filesystem::path ProgramFolder();  // empty when the system does not tell

}  // namespace Pageview
