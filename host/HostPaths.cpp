#include "host/HostPaths.h"

#include "xdg/XdgBase.h"

namespace deskhost {

namespace fs = std::filesystem;

fs::path SamplesFolder() { return fs::path(DESKHOST_SAMPLES); }

fs::path DefaultSite() { return SamplesFolder() / "site.json"; }

fs::path DataFolder() {
    fs::path base = outside::xdg::DataHome();
    if (base.empty()) base = fs::temp_directory_path();
    return base / "quorvane" / "deskhost";
}

fs::path DatabaseFor(const fs::path& site) { return DataFolder() / (site.stem().string() + ".db"); }

}  // namespace deskhost
