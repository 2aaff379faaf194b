#include "host/HostPaths.h"

#include <cstdlib>

namespace deskhost {

namespace fs = std::filesystem;

namespace {
// An absolute path from the environment, or nothing.
fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}
}  // namespace

fs::path SamplesFolder() { return fs::path(DESKHOST_SAMPLES); }

fs::path DefaultSite() { return SamplesFolder() / "site.json"; }

fs::path DataFolder() {
    fs::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = AbsoluteFromEnvironment("HOME") / ".local" / "share";
    return base / "quorvane" / "deskhost";
}

fs::path DatabaseFor(const fs::path& site) { return DataFolder() / (site.stem().string() + ".db"); }

}  // namespace deskhost
