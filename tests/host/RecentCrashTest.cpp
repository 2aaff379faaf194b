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

#include <algorithm>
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
constexpr int kStores = 4;  // kills on this many stores at once, so the kills take less time
constexpr int kOpensPerRun = 200;
constexpr int kHostsAtOnce = 4;

int Finish(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One store with the data and packages its hosts use, all in a folder of its own.
class HostStore {
public:
    HostStore() {
        for (int i = 0; i < kPackages; ++i) fs::copy_file(fs::path(DESKHOST_SAMPLES) / "empty.qop", Package(i));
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
    // The next script of a killed series: it goes on with the package after the list's newest.
    fs::path NextScript(int opens) {
        const std::vector<int> list = StoredList();
        return Script(list.empty() ? 0 : (list.front() + 1) % kPackages, opens);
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

private:
    ::test::TempFolder m_folder;
    int m_scripts = 0;
};

// A whole list of the cycle: each entry the package opened just before the one ahead of it.
void ExpectWhole(const std::vector<int>& list, std::size_t atLeast) {
    ASSERT_GE(list.size(), atLeast) << "the list lost entries";
    for (std::size_t k = 1; k < list.size(); ++k)
        ASSERT_EQ(list[k], (list[k - 1] + kPackages - 1) % kPackages) << "a torn list at entry " << k + 1;
}

TEST(RecentCrash, a_host_killed_at_random_moments_leaves_a_whole_recent_list_and_the_next_host_starts) {
    std::vector<HostStore> stores(kStores);
    // The first runs import the site; how long the next ones take sets the moments the kills fall in.
    std::vector<pid_t> hosts;
    Clock::time_point before;
    for (int run = 0; run < 2; ++run) {
        before = Clock::now();
        hosts.clear();
        for (HostStore& store : stores) hosts.push_back(store.Start(store.Script(0, 0)));
        for (pid_t host : hosts) ASSERT_EQ(Finish(host), 0);
    }
    const auto startup = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before);
    const auto seed = static_cast<unsigned>(Clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From half-way through starting up to well into the opens.
    std::uniform_int_distribution<long> delay(startup.count() / 2, startup.count() * 3 / 2);
    std::vector<std::size_t> sizes(kStores, 0);
    for (int round = 0; round < kKills / kStores; ++round) {
        std::vector<std::pair<long, std::size_t>> kills;  // moment, store
        hosts.clear();
        for (std::size_t i = 0; i < stores.size(); ++i) {
            hosts.push_back(stores[i].Start(stores[i].NextScript(kOpensPerRun)));
            kills.emplace_back(delay(random), i);
        }
        std::sort(kills.begin(), kills.end());
        const Clock::time_point started = Clock::now();
        for (const auto& [moment, i] : kills) {
            std::this_thread::sleep_until(started + std::chrono::microseconds(moment));
            ::kill(hosts[i], SIGKILL);
        }
        for (std::size_t i = 0; i < stores.size(); ++i) {
            Finish(hosts[i]);
            const std::vector<int> list = stores[i].StoredList();
            ExpectWhole(list, sizes[i]);
            sizes[i] = list.size();
        }
        if (round % 5 == 4) {
            for (HostStore& store : stores) {
                ASSERT_EQ(Finish(store.Start(store.NextScript(0))), 0) << "the host did not start after round " << round;
            }
        }
    }
    for (std::size_t size : sizes)
        EXPECT_EQ(size, static_cast<std::size_t>(deskhost::PackagePreview::kRecentMax)) << "no kill came late enough";
}

TEST(RecentCrash, hosts_started_together_on_one_store_all_start) {
    HostStore store;
    ASSERT_EQ(Finish(store.Start(store.Script(0, 0))), 0) << "the first run imports the site";
    std::vector<pid_t> hosts;
    for (int i = 0; i < kHostsAtOnce; ++i) hosts.push_back(store.Start(store.Script(i, 20)));
    for (pid_t host : hosts) EXPECT_EQ(Finish(host), 0);
    const std::vector<int> list = store.StoredList();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(deskhost::PackagePreview::kRecentMax));
    for (std::size_t k = 0; k < list.size(); ++k)
        for (std::size_t j = k + 1; j < list.size(); ++j) EXPECT_NE(list[k], list[j]) << "a package listed twice";
}

}  // namespace
}  // namespace host_test
