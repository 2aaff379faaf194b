#pragma once
// The run's own folder for the files a benchmark writes (sites, databases, settings, reports):
// a fresh one, never left by an earlier run, removed with everything in it when the run ends.

#include <filesystem>

namespace bench {

const std::filesystem::path& ScratchFolder();

}  // namespace bench
