#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. The system picks a name no folder has: one left behind by an earlier test process
// (killed, or crashed on purpose) must never be taken up, with its database, by a later one.

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace test {

class TempFolder {
public:
    TempFolder() : m_path(MakeFresh()) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    static std::filesystem::path MakeFresh() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deskclient-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        return pattern;
    }
    std::filesystem::path m_path;
};

}  // namespace test
