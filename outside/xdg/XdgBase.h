#pragma once
// The XDG base directories: a variable that is unset, empty or relative is ignored, as the
// base-directory rules say, and its default under $HOME (or the list's default) is used instead.

#include <filesystem>
#include <vector>

namespace outside::xdg {

std::filesystem::path ConfigHome();                // $XDG_CONFIG_HOME, else $HOME/.config
std::filesystem::path DataHome();                  // $XDG_DATA_HOME, else $HOME/.local/share
std::vector<std::filesystem::path> DataDirs();     // the absolute entries of $XDG_DATA_DIRS, else the default list
std::filesystem::path RuntimeDir();                // $XDG_RUNTIME_DIR, else nothing (it has no default)

}  // namespace outside::xdg
