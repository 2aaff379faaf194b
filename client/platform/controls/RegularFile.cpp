/*
 * Opens a file once, checks the opened descriptor, and hands it to a stream buffer that owns it
 * from then on. Open sets up the size limit and the error number and source; the buffer applies
 * them again on each refill. ReadAll and Stream draw on that same buffer, so they share one read
 * position.
 */
#include "controls/RegularFile.h"

#include "com/Error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace controls {

// A stream buffer over the file descriptor that counts what it reads against the limit.
class RegularFile::Buffer final : public std::streambuf {
public:
    // Takes over the descriptor, which the destructor closes; the caller must not close it
    // afterwards.
    Buffer(std::filesystem::path file, int fd, std::uintmax_t size, std::uintmax_t maxBytes, int32_t errorNumber,
           std::string source)
        : m_file(std::move(file)), m_size(size), m_fd(fd), m_maxBytes(maxBytes), m_errorNumber(errorNumber),
          m_source(std::move(source)) {}
    ~Buffer() override { ::close(m_fd); }

    [[noreturn]] void Fail(const std::string& what) const {
        throw com::Error(m_errorNumber, m_source, m_file.string() + ": " + what);
    }

    const std::filesystem::path m_file;
    const std::uintmax_t m_size;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t got = 0;
        // A read interrupted by a signal before it got any data is simply tried again.
        do got = ::read(m_fd, m_chunk.data(), m_chunk.size());
        while (got < 0 && errno == EINTR);
        if (got < 0) Fail(std::string("the file cannot be read: ") + std::strerror(errno));
        m_read += static_cast<std::uintmax_t>(got);
        // The count is checked before the chunk is exposed. With a limit of 100 bytes and a file
        // that was 80 when opened, a read of 120 fails and none of those bytes reach the reader;
        // exactly 100 passes.
        if (m_read > m_maxBytes) Fail("the file grew past " + std::to_string(m_maxBytes) + " bytes while being read");
        if (got == 0) return traits_type::eof();
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    const int m_fd;
    const std::uintmax_t m_maxBytes;
    const int32_t m_errorNumber;
    const std::string m_source;
    // Total bytes read from the descriptor, including those still waiting in the chunk.
    std::uintmax_t m_read = 0;
    std::array<char, 1 << 16> m_chunk{};
};

RegularFile::RegularFile(std::unique_ptr<Buffer> buffer) : m_buffer(std::move(buffer)) {}
// Moving hands over the buffer and leaves the old object without one, so that object may only be
// assigned to or destroyed. These members are defined here because destroying the buffer needs its
// complete type.
RegularFile::RegularFile(RegularFile&&) noexcept = default;
RegularFile& RegularFile::operator=(RegularFile&&) noexcept = default;
RegularFile::~RegularFile() = default;

RegularFile RegularFile::Open(const std::filesystem::path& file, std::uintmax_t maxBytes, int32_t errorNumber,
                              std::string source) {
    // Captures source by reference, so source may be moved away only after the last possible call,
    // in the return below.
    const auto fail = [&](const std::string& what) { throw com::Error(errorNumber, source, file.string() + ": " + what); };
    if (file.empty()) fail("no file is named");
    // Without O_NONBLOCK opening a named pipe waits for a writer; the type is checked on what was
    // opened, so a file swapped in between cannot slip past.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fail("the file cannot be read");
    // Zeroed so that, if fstat fails, the folder test below reads a defined mode and the general
    // message is chosen.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(S_ISDIR(info.st_mode) ? "this is a folder, not a file" : "this is not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        ::close(fd);
        fail("the file has " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return RegularFile(std::make_unique<Buffer>(file, fd, size, maxBytes, errorNumber, std::move(source)));
}

// Opens the file just for the checks and drops the result at once, which closes it. The largest
// possible limit keeps size from being a reason to fail.
void RegularFile::RequireIfPresent(const std::filesystem::path& file, int32_t errorNumber, std::string source) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored))
        Open(file, std::numeric_limits<std::uintmax_t>::max(), errorNumber, std::move(source));
}

std::string RegularFile::ReadAll() {
    std::string text;
    // The opening size is only a hint for the reservation; the loop reads to the actual end, so a
    // file that grew within the limit is returned whole.
    text.reserve(static_cast<std::size_t>(m_buffer->m_size));
    std::array<char, 1 << 16> chunk{};
    for (std::streamsize got; (got = m_buffer->sgetn(chunk.data(), chunk.size())) > 0;)
        text.append(chunk.data(), static_cast<std::size_t>(got));
    return text;
}

// The reference is valid only as long as the buffer lives. A standard istream over it turns an
// exception from underflow into badbit, and rethrows it only if its exception mask includes
// badbit.
std::streambuf& RegularFile::Stream() { return *m_buffer; }
std::uintmax_t RegularFile::Size() const { return m_buffer->m_size; }
const std::filesystem::path& RegularFile::Path() const { return m_buffer->m_file; }

}  // namespace controls
