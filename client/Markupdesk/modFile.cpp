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
    if (strPath.empty()) return false;
    const int savedErrno = errno;
    bool readable = false;
    try {
        const std::string path(strPath);
        // Non-blocking, so that a named pipe cannot hang the dialog; no terminal takes us over.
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
