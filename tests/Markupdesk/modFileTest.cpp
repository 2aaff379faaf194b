/*
 * Pins down which paths FileExists accepts and where DirectoryOf cuts a path. The first needs real
 * entries on disk, so its tests share a fixture that builds a folder with a plain file, an
 * unreadable one, a subfolder and a named pipe, and removes it afterwards. DirectoryOf is tested
 * on text alone.
 */
#include "Markupdesk/modFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Markupdesk::modFile::DirectoryOf;
using Markupdesk::modFile::FileExists;

namespace {
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("markupdesk-modfile-" + std::to_string(::getpid()));
        // Creates the parent folder as well, so it has to come before the files are written.
        fs::create_directories(m_dir / "folder");
        std::ofstream(m_dir / "editor.exe") << "#!/bin/sh\n";
        std::ofstream(m_dir / "locked.exe") << "x";
        // Done after writing, as the file could not be opened for it afterwards. Removal still
        // works, since deleting needs rights on the folder, not on the file.
        fs::permissions(m_dir / "locked.exe", fs::perms::none);
        ::mkfifo((m_dir / "pipe").c_str(), 0600);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string At(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};
}  // namespace

TEST_F(FileTest, passes_exactly_for_readable_files) {
    struct Case {
        std::string path;
        bool passes;
    };
    const bool runsAsRoot = ::geteuid() == 0;  // root reads a file without read permission
    // One trailing separator of either kind is forgiven, a second one is not. The explicit length
    // 5 keeps the NUL in the text; without it the literal would end there and the case would
    // repeat the plain "editor.exe".
    const Case cases[] = {
        {At("editor.exe"), true},
        {At("editor.exe") + "/", true},
        {At("editor.exe") + "\\", true},
        {At("editor.exe") + "//", false},
        {At("folder"), false},
        {At("folder") + "/", false},
        {At("missing.exe"), false},
        {At("pipe"), false},
        {At("editor.exe") + std::string("\0.txt", 5), false},  // NUL: not the file before it
        {At("locked.exe"), runsAsRoot},
        {"", false},
        {"/", false},
        {"\\", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.passes) << "path '" << c.path << "'";
}

TEST_F(FileTest, a_named_pipe_is_not_even_opened) {
    // Non-blocking, so that the read below returns -1 at once when no open was seen. A blocking
    // read would hang in exactly the case that should pass. The watch must be in place before
    // FileExists runs.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, At("pipe").c_str(), IN_OPEN), 0);
    EXPECT_FALSE(FileExists(At("pipe")));
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "something was opened";
    ::close(watch);
}

TEST_F(FileTest, leaves_no_error_state_behind) {
    // Library calls do not reset errno on success, so it is zeroed first. A lookup of a missing
    // file would otherwise leave its error code here.
    errno = 0;
    EXPECT_FALSE(FileExists(At("missing.exe")));
    EXPECT_EQ(errno, 0);
}

// Whichever of the two separators comes last decides, and it stays in the result:
// "/opt/tools\edit" is cut after the backslash. Text without a separator gives an empty directory.
TEST(DirectoryOf, keeps_the_path_up_to_its_last_separator) {
    EXPECT_EQ(DirectoryOf("/usr/bin/editor"), "/usr/bin/");
    EXPECT_EQ(DirectoryOf("C:\\Tools\\edit.exe"), "C:\\Tools\\");
    EXPECT_EQ(DirectoryOf("/opt/tools\\edit"), "/opt/tools\\");
    EXPECT_EQ(DirectoryOf("/usr/bin/"), "/usr/bin/");
    EXPECT_EQ(DirectoryOf("editor"), "");
    EXPECT_EQ(DirectoryOf(""), "");
}
