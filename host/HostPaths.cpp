#include "host/HostPaths.h"

#include "xdg/XdgBase.h"

namespace deskhost {

namespace fs = std::filesystem;

// An installed deskhost finds the samples installed beside it, wherever the installation moved;
// in the build tree it uses the source tree's.
fs::path SamplesFolder() {
    std::error_code ec;
    const fs::path installed = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "share" /
                               "deskclient" / "samples";
    if (!ec && fs::is_directory(installed, ec)) return installed;
    return fs::path(DESKHOST_SAMPLES);
}

fs::path DefaultSite() { return SamplesFolder() / "site.json"; }

fs::path DataFolder() {
    fs::path base = outside::xdg::DataHome();
    if (base.empty()) base = fs::temp_directory_path();
    return base / "quorvane" / "deskhost";
}

fs::path DatabaseFor(const fs::path& site) { return DataFolder() / (site.stem().string() + ".db"); }

}  // namespace deskhost
