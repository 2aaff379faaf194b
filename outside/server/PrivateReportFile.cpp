/*
 * Writes a report page to a file in a private folder and returns its path. The name is checked
 * first, then the folder is found or made once per process, and the page goes to a temporary file
 * that is renamed at the end. Failures of system calls go through FailAccess with the path and the
 * system's reason.
 */
#include "server/PrivateReportFile.h"

#include "xdg/XdgBase.h"

#include "com/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace outside {

namespace fs = std::filesystem;

namespace {
constexpr int32_t kPathAccessError = 75;  // "Path/File access error"
constexpr const char* kSource = "ContainerReport";

[[noreturn]] void FailAccess(const fs::path& path, const std::string& why) {
    throw com::Error(kPathAccessError, kSource, "Path/File access error: " + path.string() + ": " + why);
}

// The folder exists as a real folder of this user that no one else may enter.
void MakePrivateFolder(const fs::path& folder) {
    // A folder left by an earlier run is fine at this point; the checks below decide whether it
    // can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) FailAccess(folder, std::strerror(errno));
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in place of the folder fails the S_ISDIR
    // test.
    if (::lstat(folder.c_str(), &info) != 0) FailAccess(folder, std::strerror(errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) FailAccess(folder, "not a folder of this user");
    // Any bit for group or others leads to a chmod: 0755 & 0077 is 0055, so the mode is set to
    // 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) FailAccess(folder, std::strerror(errno));
}

fs::path MakeReportFolder() {
    if (const fs::path runtime = xdg::RuntimeDir(); !runtime.empty()) {
        MakePrivateFolder(runtime / "quorvane");
        MakePrivateFolder(runtime / "quorvane" / "reports");
        return runtime / "quorvane" / "reports";
    }
    // mkdtemp writes the real name over the X characters in place. The string is static because
    // the exit handler reads it, and being built before atexit is called it is still alive then.
    static std::string pattern = (fs::temp_directory_path() / "quorvane-reports-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) FailAccess(pattern, std::strerror(errno));  // made 0700
    // This process's own folder goes with it; a viewer has read its report by then.
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(pattern, ignored);
    });
    return pattern;
}

const fs::path& ReportFolder() {
    // Made on the first report and then kept; if making it throws, the next call tries again.
    static const fs::path folder = MakeReportFolder();
    return folder;
}

// No slash passes, so a name cannot lead out of the folder. The ban on a leading dot refuses ".."
// and keeps reports apart from the partial files, which start with one.
bool SafeName(const std::string& name) {
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '{' || c == '}' || c == '.';
    });
}

void WriteAll(int fd, const std::string& page, const fs::path& path) {
    for (std::size_t done = 0; done < page.size();) {
        // write may take only part: if 4096 of 10000 bytes went out, the next call starts at byte
        // 4096. An empty page skips the loop and leaves an empty file.
        const ssize_t n = ::write(fd, page.data() + done, page.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) FailAccess(path, std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}
}  // namespace

fs::path WritePrivateReportFile(const std::string& name, const std::string& page) {
    if (!SafeName(name)) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "report file name '" + name + "'");
    const fs::path target = ReportFolder() / name;
    // In the same folder as the target, because rename cannot cross file systems. mkstemp fills in
    // a unique ending, so two writers of one report do not share a partial file.
    std::string partial = (ReportFolder() / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(partial.data());  // made 0600
    if (fd < 0) FailAccess(partial, std::strerror(errno));
    try {
        WriteAll(fd, page, partial);
    } catch (...) {
        ::close(fd);
        ::unlink(partial.c_str());
        throw;
    }
    // A failed close can report a late write error, so the rename is not tried after one and an
    // older report stays in place.
    if (::close(fd) != 0 || ::rename(partial.c_str(), target.c_str()) != 0) {
        // Read before unlink, which may change errno.
        const std::string why = std::strerror(errno);
        ::unlink(partial.c_str());
        FailAccess(target, why);
    }
    return target;
}

}  // namespace outside
