// The viewer as a host reaches it: "Pageview.CWebHosting" by ProgID, in the pageview process the
// session bus starts on demand, driven late-bound only.

#include "com/Dispatch.h"
#include "com/Object.h"
#include "com/Registry.h"

#include "interfaces/Session.h"

#include "support/ErrorOf.h"
#include "support/SessionBus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using com::Variant;

// The host's session: records the error-record lookups the viewer's error reports make.
class HostSession final : public com::Object<HostSession, ox::Session> {
public:
    std::vector<std::string> lookups;
    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override {
        lookups.push_back(description);
        return {};
    }
    static const com::DispatchTable<HostSession>& Members() {
        static const com::DispatchTable<HostSession> table{
            com::Method(1, "SetProperty", &HostSession::SetProperty),
            com::Method(2, "ClearProperties", &HostSession::ClearProperties),
            com::Method(3, "GetErrorInfo", &HostSession::GetErrorInfo),
        };
        return table;
    }
};

int32_t ServerPid() { return ::test::OwnerPid(::test::kViewerBusName); }
using ::test::Ends;

class ServerTest : public ::testing::Test {
protected:
    std::string Report(const std::string& text) {
        const std::filesystem::path file = m_folder.Path() / "report.html";
        std::ofstream(file) << "<html><head><title>Report</title></head><body><p>" << text << "</p></body></html>";
        return "file://" + file.string();
    }
    void Init(const com::Ptr<com::Unknown>& viewer, const std::string& url) {
        com::CallMethod(viewer, "Init", {Variant(session), Variant(), Variant(), Variant("topic"), Variant(url),
                                         Variant(int32_t{0})});
    }

    ::test::TempFolder m_folder;
    com::Ptr<HostSession> session = com::Make<HostSession>();
};

TEST_F(ServerTest, the_viewer_is_driven_late_bound_in_its_own_process_and_ends_with_its_last_reference) {
    com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    const int32_t pid = ServerPid();
    ASSERT_NE(pid, 0);
    EXPECT_NE(pid, static_cast<int32_t>(getpid()));
    Init(viewer, Report("first"));
    com::LetProperty(viewer, "CaptionString", Variant("Report: News"));
    com::CallMethod(viewer, "ShowURL");
    com::CallMethod(viewer, "UseURL", {Variant(Report("second"))});
    com::CallMethod(viewer, "UnInit");
    viewer.Reset();
    EXPECT_TRUE(Ends(pid));
}

TEST_F(ServerTest, an_error_raised_in_the_viewer_arrives_with_number_source_and_description) {
    const com::Ptr<com::Unknown> commands = com::Registry::Instance().CreateObject("Pageview.CPageview");
    const com::Error error = ::test::ErrorOf([&] { com::CallMethod(commands, "DoClose"); });
    EXPECT_EQ(error.Number(), com::err::ObjectRequired);
    EXPECT_EQ(error.Source(), "OxCliCmn");
    EXPECT_EQ(error.Description(), com::Error::ClassicDescription(com::err::ObjectRequired));
}

TEST_F(ServerTest, a_killed_server_makes_the_next_call_fail_clearly) {
    const com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    const int32_t pid = ServerPid();
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    ASSERT_TRUE(Ends(pid));
    const com::Error error = ::test::ErrorOf([&] { com::CallMethod(viewer, "ShowURL"); });
    EXPECT_EQ(error.Number(), 462);
    EXPECT_NE(error.Description().find("unavailable"), std::string::npos) << error.Description();
}

// The host dies with the viewer's window open: the server lets go of its references and, with no
// person to close the window (headless), the window closes and the process ends.
TEST_F(ServerTest, a_killed_host_leaves_no_server_behind_once_its_window_closes) {
    const std::string url = Report("orphan");
    const pid_t host = fork();
    if (host == 0) {
        const com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
        Init(viewer, url);
        com::CallMethod(viewer, "ShowURL");
        std::ofstream(m_folder.Path() / "shown") << "shown";
        pause();  // killed here, the viewer's window open
    }
    for (int i = 0; i < 400 && !std::filesystem::exists(m_folder.Path() / "shown"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    const int32_t server = ServerPid();
    ASSERT_NE(server, 0);
    kill(host, SIGKILL);
    waitpid(host, nullptr, 0);
    EXPECT_TRUE(Ends(server));
}

}  // namespace
