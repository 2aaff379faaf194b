/*
 * Runs the built deskhost as a child process, to check what lies outside a host object: arguments,
 * standard input, exit status and the default folders. RunProgram() writes the script to a file,
 * lets the shell run the program on it and returns the exit status with the combined output. Runs
 * given the same folder share its data and settings, so a later run finds what an earlier one
 * stored. The tests expect status 1 for a failing script line and 2 for refused arguments or an
 * unusable database.
 */
#include "HostFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace host_test {
namespace {

using ::testing::HasSubstr;

struct Outcome {
    // Stays -1 if the command could not be started, and is set to -1 if it did not exit normally.
    int status = -1;
    std::string output;  // standard output and standard error
};

// Runs deskhost with its data and settings in the folder, the script on standard input.
Outcome RunProgram(const TempFolder& folder, const std::string& arguments, const std::string& script) {
    const fs::path scriptFile = folder.Path() / "script.txt";
    std::ofstream(scriptFile) << script;
    // Removing the display variables keeps a desktop session around the tests from changing the
    // result. The arguments go to the shell unquoted so that it splits them; callers quote paths
    // inside them where needed.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME=" +
                                folder.Path().string() + "/data XDG_CONFIG_HOME=" + folder.Path().string() +
                                "/config '" DESKHOST_PROGRAM "' " + arguments + " < '" + scriptFile.string() + "' 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before pclose(), since a child with much to say would block
    // on a full pipe.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) outcome.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Program, the_headless_mode_reads_its_script_from_standard_input_into_the_user_data_folder) {
    TempFolder folder;
    const Outcome run = RunProgram(folder, "--headless", "expand /Channels\ndump tree\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("      News [" + kNews + "] image=ImportantChannel"));
    EXPECT_TRUE(fs::exists(folder.Path() / "data" / "quorvane" / "deskhost" / "site.db"));
    EXPECT_TRUE(fs::exists(folder.Path() / "config" / "quorvane" / "deskhost" / "settings.db"));
}

TEST(Program, a_file_name_too_long_for_the_system_is_an_error_shown_and_the_script_goes_on) {
    TempFolder folder;
    // The name has 304 characters, while common Linux file systems allow 255 bytes.
    const Outcome run = RunProgram(folder, "--headless", "package " + std::string(300, 'p') + ".qop\nexpand /Channels\ndump tree\n");
    EXPECT_THAT(run.output, HasSubstr(".qop: the file cannot be read\ndetails: Source: \t\t\tdeskhost::OpenPackage\n"));
    EXPECT_THAT(run.output, HasSubstr("      News [" + kNews + "]"));
}

TEST(Program, a_pipe_or_device_as_site_script_or_package_fails_at_once_naming_it) {
    TempFolder folder;
    // Opening a pipe that has no writer would block, and /dev/zero never ends, so a program that
    // simply read either one would hang here.
    const fs::path fifo = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo.string(), std::string("/dev/zero")}) {
        // Names a database of its own because the package run below uses the default one, which
        // then already exists on the second pass.
        const Outcome site = RunProgram(folder, "--headless --database '" + (folder.Path() / "fresh.db").string() + "' --site " + file, "");
        EXPECT_NE(site.status, 0);
        EXPECT_THAT(site.output, HasSubstr(file + ": this is not a regular file"));
        const Outcome script = RunProgram(folder, "--headless --script " + file, "");
        EXPECT_NE(script.status, 0);
        EXPECT_THAT(script.output, HasSubstr(file + ": this is not a regular file"));
        const Outcome package = RunProgram(folder, "--headless", "package " + file + "\nexpand /Channels\n");
        EXPECT_THAT(package.output, HasSubstr(file + ": this is not a regular file"));
    }
}

TEST(Program, a_failing_line_fails_the_run_and_bad_arguments_are_refused_before_opening_anything) {
    TempFolder folder;
    EXPECT_EQ(RunProgram(folder, "--headless", "bogus\n").status, 1);
    const Outcome refused = RunProgram(folder, "--frobnicate", "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, HasSubstr("deskhost: unknown argument '--frobnicate'"));
    // With neither --headless nor a display, the program has to refuse and point to the option.
    const Outcome windowless = RunProgram(folder, "", "");
    EXPECT_EQ(windowless.status, 2);
    EXPECT_THAT(windowless.output, HasSubstr("--headless"));
    // /dev/null is not a directory, so no database folder can be made or used beneath it.
    const Outcome unusable = RunProgram(folder, "--headless --database /dev/null/x.db", "");
    EXPECT_EQ(unusable.status, 2);
    EXPECT_THAT(unusable.output, HasSubstr("deskhost: filesystem error"));
    const Outcome help = RunProgram(folder, "--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage: deskhost [options]"));
    const Outcome version = RunProgram(folder, "--version", "");
    EXPECT_EQ(version.status, 0);
    // Compares the whole output, standard error included, so any extra line fails the test.
    EXPECT_EQ(version.output, "deskhost " DESKHOST_VERSION "\n");
}

}  // namespace
}  // namespace host_test
