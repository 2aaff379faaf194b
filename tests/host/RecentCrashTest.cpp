// deskhost killed at random moments while it opens packages one after another: the recent list it
// keeps is afterwards always a whole list, never a mix of the one before and the one after an
// open, and the next host starts on it. Hosts started together on one store all start.
#include "host/PackagePreview.h"
#include "hostframe/SettingsFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace host_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPackages = 7;  // opened in a cycle, so each open changes the list
constexpr int kKills = 100;
constexpr int kOpensPerRun = 200;
constexpr int kHostsAtOnce = 4;

class RecentCrash : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kPackages; ++i) fs::copy_file(fs::path(DESKHOST_SAMPLES) / "empty.qop", Package(i));
        ASSERT_EQ(Finish(Start(Script(0, 0))), 0) << "the first run imports the site";
    }

    fs::path Package(int i) const { return m_folder.Path() / ("p" + std::to_string(i) + ".qop"); }

    // Opens packages first, first + 1, ... of the cycle, then prints the recent list.
    fs::path Script(int first, int opens) {
        const fs::path file = m_folder.Path() / ("script" + std::to_string(++m_scripts) + ".txt");
        std::ofstream out(file);
        for (int i = 0; i < opens; ++i) out << "package " << Package((first + i) % kPackages).string() << '\n';
        out << "dump recent\n";
        return file;
    }

    // A deskhost with the folder's data and settings, the script on standard input.
    pid_t Start(const fs::path& script) const {
        const std::string data = "XDG_DATA_HOME=" + (m_folder.Path() / "data").string();
        const std::string config = "XDG_CONFIG_HOME=" + (m_folder.Path() / "config").string();
        const pid_t child = ::fork();
        if (child != 0) return child;
        const int input = ::open(script.c_str(), O_RDONLY);
        const int output = ::open("/dev/null", O_WRONLY);
        if (input < 0 || output < 0) ::_exit(127);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::execl("/usr/bin/env", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                data.c_str(), config.c_str(), DESKHOST_PROGRAM, "--headless", static_cast<char*>(nullptr));
        ::_exit(127);
    }

    static int Finish(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The stored list as package numbers, most recent first.
    std::vector<int> StoredList() const {
        const auto settings = outside::SettingsFile::Open(m_folder.Path() / "config" / "quorvane" / "deskhost" / "settings.db");
        std::vector<int> list;
        for (int k = 1; k <= deskhost::PackagePreview::kRecentMax; ++k) {
            const std::string name = std::string(deskhost::PackagePreview::kRecentRoot) + std::to_string(k);
            const std::string file = settings->Exists(name) ? settings->Item(name).ToString() : std::string();
            if (file.empty()) break;
            list.push_back(std::stoi(fs::path(file).stem().string().substr(1)));
        }
        return list;
    }

    // A whole list of the cycle: each entry the package opened just before the one ahead of it.
    static void ExpectWhole(const std::vector<int>& list, std::size_t atLeast) {
        ASSERT_GE(list.size(), atLeast) << "the list lost entries";
        for (std::size_t k = 1; k < list.size(); ++k)
            ASSERT_EQ(list[k], (list[k - 1] + kPackages - 1) % kPackages) << "a torn list at entry " << k + 1;
    }

    ::test::TempFolder m_folder;
    int m_scripts = 0;
};

TEST_F(RecentCrash, a_host_killed_at_random_moments_leaves_a_whole_recent_list_and_the_next_host_starts) {
    const Clock::time_point before = Clock::now();
    ASSERT_EQ(Finish(Start(Script(0, 0))), 0);
    const auto startup = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before);
    const auto seed = static_cast<unsigned>(Clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From half-way through starting up to well into the opens.
    std::uniform_int_distribution<long> delay(startup.count() / 2, startup.count() * 3 / 2);
    std::vector<int> list = StoredList();
    for (int kill = 0; kill < kKills; ++kill) {
        const int next = list.empty() ? 0 : (list.front() + 1) % kPackages;
        const pid_t host = Start(Script(next, kOpensPerRun));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(host, SIGKILL);
        Finish(host);
        const std::size_t before = list.size();
        list = StoredList();
        ExpectWhole(list, before);
        if (kill % 10 == 9) {
            ASSERT_EQ(Finish(Start(Script(next, 0))), 0) << "the host did not start after kill " << kill;
        }
    }
    EXPECT_EQ(list.size(), static_cast<std::size_t>(deskhost::PackagePreview::kRecentMax)) << "no kill came late enough";
}

TEST_F(RecentCrash, hosts_started_together_on_one_store_all_start) {
    std::vector<pid_t> hosts;
    for (int i = 0; i < kHostsAtOnce; ++i) hosts.push_back(Start(Script(i, 20)));
    for (pid_t host : hosts) EXPECT_EQ(Finish(host), 0);
    const std::vector<int> list = StoredList();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(deskhost::PackagePreview::kRecentMax));
    for (std::size_t k = 0; k < list.size(); ++k)
        for (std::size_t j = k + 1; j < list.size(); ++j) EXPECT_NE(list[k], list[j]) << "a package listed twice";
}

}  // namespace
}  // namespace host_test
