#pragma once
// Where deskhost keeps its files: the sample site it opens by default, and the databases it
// imports sites into, under the user's data folder ($XDG_DATA_HOME, else ~/.local/share).

#include <filesystem>

namespace deskhost {

std::filesystem::path SamplesFolder();  // the host's files: the sample site, "dialog.axs"
std::filesystem::path DefaultSite();    // samples/site.json
// "$XDG_DATA_HOME/quorvane/deskhost"; a variable that is unset, empty or relative counts as unset.
std::filesystem::path DataFolder();
// The database a site is imported into: the data folder's "<site name>.db".
std::filesystem::path DatabaseFor(const std::filesystem::path& site);

}  // namespace deskhost
