#pragma once
// A file read from outside, opened so that only a regular file is ever read: a folder, a named
// pipe or a device (/dev/zero) fails at once instead of hanging or reading without end, and a
// file above the reader's size limit fails before any of it is read. Every failure is a com::Error
// with the reader's own number and source, naming the file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>

namespace controls {

class RegularFile {
public:
    // Opens `file` for reading. The size limit also holds while reading: a file that grows past it
    // fails then.
    static RegularFile Open(const std::filesystem::path& file, std::uintmax_t maxBytes, int32_t errorNumber,
                            std::string source);

    // For a file another library opens itself (a database): when something is at `file`, it must
    // be a regular file.
    static void RequireIfPresent(const std::filesystem::path& file, int32_t errorNumber, std::string source);

    RegularFile(RegularFile&&) noexcept;
    RegularFile& operator=(RegularFile&&) noexcept;
    ~RegularFile();

    std::string ReadAll();        // the rest of the file
    std::streambuf& Stream();     // the rest of the file as a stream, for readers that go piece by piece
    std::uintmax_t Size() const;  // the size when opened
    const std::filesystem::path& Path() const;

private:
    class Buffer;
    explicit RegularFile(std::unique_ptr<Buffer> buffer);

    std::unique_ptr<Buffer> m_buffer;
};

}  // namespace controls
