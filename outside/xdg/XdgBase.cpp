#include "xdg/XdgBase.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace outside::xdg {

namespace fs = std::filesystem;

namespace {
// An absolute path from the environment, or nothing.
fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

// Without an absolute $HOME there is no home to fall back to: nothing, so no relative folder is used.
fs::path HomeOr(const char* variable, const fs::path& belowHome) {
    if (fs::path set = AbsoluteFromEnvironment(variable); !set.empty()) return set;
    const fs::path home = AbsoluteFromEnvironment("HOME");
    return home.empty() ? fs::path() : home / belowHome;
}
}  // namespace

fs::path ConfigHome() { return HomeOr("XDG_CONFIG_HOME", ".config"); }

fs::path DataHome() { return HomeOr("XDG_DATA_HOME", fs::path(".local") / "share"); }

fs::path RuntimeDir() { return AbsoluteFromEnvironment("XDG_RUNTIME_DIR"); }

std::vector<fs::path> DataDirs() {
    const char* system = std::getenv("XDG_DATA_DIRS");
    std::istringstream list(system && *system ? system : "/usr/local/share:/usr/share");
    std::vector<fs::path> dirs;
    for (std::string dir; std::getline(list, dir, ':');)
        if (fs::path(dir).is_absolute()) dirs.emplace_back(dir);
    return dirs;
}

}  // namespace outside::xdg
