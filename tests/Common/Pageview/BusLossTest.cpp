// The viewer serving with windows (Qt's offscreen platform) when the session bus itself goes away,
// as when a desktop session ends: it ends cleanly instead of failing in its event loop, and the
// host's proxy can still be let go. The test runs a bus daemon of its own so it can end it; the
// viewer it starts on demand writes to the daemon's standard error, which the test reads.

#include "com/Dispatch.h"
#include "com/Registry.h"

#include "support/SessionBus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct BusDaemon {
    pid_t pid = 0;
    std::string address;
};

// A session bus daemon that starts the build's servers and writes its (and their) errors to errors.
BusDaemon StartBusDaemon(const std::string& errors) {
    int addressPipe[2];
    if (::pipe(addressPipe) != 0) return {};
    const pid_t daemon = ::fork();
    if (daemon == 0) {
        ::close(addressPipe[0]);
        ::dup2(addressPipe[1], 3);
        const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::setenv("XDG_DATA_DIRS", DESKCLIENT_SHARE_DIR, 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=3",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(addressPipe[1]);
    std::string address;
    char c = 0;
    while (::read(addressPipe[0], &c, 1) == 1 && c != '\n') address += c;
    ::close(addressPipe[0]);
    return {daemon, address};
}

TEST(BusLoss, a_serving_viewer_with_windows_ends_cleanly_when_the_session_bus_goes_away) {
    const ::test::TempFolder folder;
    const std::string errors = (folder.Path() / "bus-errors.txt").string();
    const BusDaemon bus = StartBusDaemon(errors);
    ASSERT_FALSE(bus.address.empty()) << "dbus-daemon did not start";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);

    // The host's reference keeps the server running until the bus goes.
    com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    const int32_t server = ::test::OwnerPid(::test::kViewerBusName);
    ASSERT_NE(server, 0);
    ::kill(bus.pid, SIGTERM);
    ::waitpid(bus.pid, nullptr, 0);

    EXPECT_TRUE(::test::Ends(server));
    viewer.Reset();
    std::ostringstream said;
    said << std::ifstream(errors).rdbuf();
    EXPECT_EQ(said.str().find("exception"), std::string::npos) << said.str();
    EXPECT_EQ(said.str().find("pageview:"), std::string::npos) << said.str();
}

}  // namespace
