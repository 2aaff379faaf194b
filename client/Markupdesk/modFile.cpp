#include "Markupdesk/modFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Markupdesk::modFile {

namespace {
constexpr std::string_view kSeparators = "/\\";

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }
}  // namespace

bool FileExists(std::string_view strPath) noexcept {
    if (!strPath.empty() && IsSeparator(strPath.back())) strPath.remove_suffix(1);
    // A NUL would end the path early: "editor\0.txt" would test "editor".
    if (strPath.empty() || strPath.find('\0') != std::string_view::npos) return false;
    const int savedErrno = errno;
    bool readable = false;
    try {
        const std::string path(strPath);
        // The type first: a device or a named pipe is not opened at all (opening one can act on it).
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
            errno = savedErrno;
            return false;
        }
        // Non-blocking, so that a file swapped for a named pipe meanwhile cannot hang the dialog.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info {};
            readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
            ::close(fd);
        }
    } catch (...) {
        readable = false;  // only the copy of the path can throw (out of memory): not a file then
    }
    errno = savedErrno;
    return readable;
}

std::string DirectoryOf(std::string_view strPath) {
    const std::size_t last = strPath.find_last_of(kSeparators);
    if (last == std::string_view::npos) return {};
    return std::string(strPath.substr(0, last + 1));
}

}  // namespace Markupdesk::modFile
