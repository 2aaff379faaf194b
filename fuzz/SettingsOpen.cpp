// The settings store opening a file of any content: it opens and its values read back as
// variants, or it fails with SettingsFileError and leaves the file exactly as it was.
#include "FuzzInput.h"

#include "hostframe/SettingsFile.h"

#include "com/Error.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names the seeds keep, of every stored type.
constexpr const char* kNames[] = {"empty", "null", "flag", "short", "long", "single", "double", "date", "text"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto dir = std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "settings.db";
    const std::string bytes(fuzz::Text(data, size));
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    com::Ptr<outside::SettingsFile> settings;
    try {
        settings = outside::SettingsFile::Open(file);
    } catch (const com::Error& e) {
        FUZZ_CHECK(e.Number() == outside::SettingsFileError);
        FUZZ_CHECK(Contents(file) == bytes);
        return 0;
    }
    for (const char* name : kNames) {
        try {
            settings->Item(name).ToString();
        } catch (const com::Error&) {
        }
    }
    return 0;
}
