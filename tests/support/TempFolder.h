#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes; each one is unique within the test process.

#include <filesystem>
#include <string>

#include <unistd.h>

namespace test {

class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("deskclient-" + std::to_string(::getpid()) + "-" + std::to_string(++Count()))) {
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    static int& Count() {
        static int made = 0;
        return made;
    }
    std::filesystem::path m_path;
};

}  // namespace test
