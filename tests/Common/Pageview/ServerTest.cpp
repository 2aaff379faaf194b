// The viewer as a host reaches it: "Pageview.CWebHosting" by ProgID, in the pageview process the
// session bus starts on demand, driven late-bound only.

#include "com/Dispatch.h"
#include "com/Object.h"
#include "com/Registry.h"

#include "interfaces/ServerError.h"
#include "interfaces/Session.h"
#include "remote/Bus.h"

#include "support/ErrorOf.h"
#include "support/SessionBus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using com::Variant;

// The host's error record for a failure: logs the order its properties are read in.
class HostServerError final : public com::Object<HostServerError, ox::ServerError> {
public:
    std::vector<std::string> reads;
    int32_t Number() override { return Read("Number", -2147217900); }
    std::string Description() override { return Read("Description", std::string("The report has no body")); }
    int32_t Severity() override { return Read("Severity", 2); }
    std::string SourceText1() override { return Read("SourceText1", std::string("ReportStore")); }
    std::string SourceText2() override { return Read("SourceText2", std::string("Publish")); }
    int32_t SourceNumber() override { return Read("SourceNumber", 17); }
    std::string DebugInfo() override { return Read("DebugInfo", std::string()); }
    std::string ExtraInfo() override { return Read("ExtraInfo", std::string()); }
    std::string RecommendedAction() override { return Read("RecommendedAction", std::string("Publish it again")); }
    static const com::DispatchTable<HostServerError>& Members() {
        static const com::DispatchTable<HostServerError> table{
            com::Get(1, "Number", &HostServerError::Number),           com::Get(2, "Description", &HostServerError::Description),
            com::Get(3, "Severity", &HostServerError::Severity),       com::Get(4, "SourceText1", &HostServerError::SourceText1),
            com::Get(5, "SourceText2", &HostServerError::SourceText2), com::Get(6, "SourceNumber", &HostServerError::SourceNumber),
            com::Get(7, "DebugInfo", &HostServerError::DebugInfo),     com::Get(8, "ExtraInfo", &HostServerError::ExtraInfo),
            com::Get(9, "RecommendedAction", &HostServerError::RecommendedAction),
        };
        return table;
    }

private:
    template <class T>
    T Read(const char* name, T value) {
        reads.emplace_back(name);
        return value;
    }
};

// The host's session: records the error-record lookups the viewer's error reports make, and
// answers each with its record when it has one.
class HostSession final : public com::Object<HostSession, ox::Session> {
public:
    std::vector<std::string> lookups;
    com::Ptr<HostServerError> record;
    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override {
        lookups.push_back(description);
        return record;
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

// The viewer program serving hosts while a person acts on its windows by lines on its standard
// input (pageview --serve --console), started by the test; what it shows is read from its output.
class ConsoleViewer {
public:
    ConsoleViewer() {
        int input[2], output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::execl(PAGEVIEW_PROGRAM, PAGEVIEW_PROGRAM, "--serve", "--console", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        m_input = input[1];
        m_output = output[0];
        ::fcntl(m_output, F_SETFL, O_NONBLOCK);
    }
    ~ConsoleViewer() {
        CloseInput();
        if (m_pid > 0) waitpid(m_pid, nullptr, 0);
        if (m_output >= 0) ::close(m_output);
    }
    pid_t Pid() const { return m_pid; }
    void Act(const std::string& line) { (void)!::write(m_input, (line + "\n").data(), line.size() + 1); }
    void CloseInput() {
        if (m_input >= 0) ::close(std::exchange(m_input, -1));
    }
    // Serves this process's side of the bus while the viewer works, until its output holds the
    // text or ten seconds have passed; the output so far.
    const std::string& ShownOnceItHolds(const std::string& text) {
        remote::Bus& bus = remote::Bus::Instance();
        for (int i = 0; i < 500 && m_shown.find(text) == std::string::npos; ++i) {
            bus.WaitAndProcess(20);
            char chunk[4096];
            for (ssize_t got; (got = ::read(m_output, chunk, sizeof chunk)) > 0;) m_shown.append(chunk, static_cast<std::size_t>(got));
        }
        return m_shown;
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_shown;
};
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

// A failure in a menu handler of the viewer is reported there with the host's session: the lookup
// of its description and the reading of the host's error record reach the host's objects through
// proxies, and the viewer's error dialog shows the record's number, source and description.
TEST_F(ServerTest, an_error_report_in_the_viewer_reaches_the_hosts_session_through_a_proxy) {
    ConsoleViewer person;
    ASSERT_GT(person.Pid(), 0);
    for (int i = 0; i < 400 && ServerPid() != person.Pid(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_EQ(ServerPid(), person.Pid());
    session->record = com::Make<HostServerError>();
    const std::filesystem::path frames = m_folder.Path() / "frames.html";
    std::ofstream(frames) << "<html><head><title>Frames</title></head></html>";  // no body to search
    const std::string url = "file://" + frames.string();
    com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    Init(viewer, url);
    com::CallMethod(viewer, "ShowURL");

    person.Act("menu Edit/Find (on this page)...");
    person.Act("type txtSearchData merger");
    person.Act("click btnFind");
    const std::string shown = person.ShownOnceItHolds("Recommended Action: ");
    EXPECT_EQ(session->lookups, std::vector<std::string>{"The page has no body: " + url});
    EXPECT_EQ(session->record->reads,
              (std::vector<std::string>{"Number", "Description", "Severity", "SourceText1", "SourceText2", "SourceNumber",
                                        "DebugInfo", "ExtraInfo", "RecommendedAction"}));
    EXPECT_NE(shown.find("[error] An unexpected error has occurred.\r\n"
                         "Please record and report details to the appropriate administrator.\n"
                         "Error: \t\t\t-2147217900\r\n"
                         "Description: \t\tThe report has no body\r\n"
                         "Severity: \t\t\t2\r\n"
                         "Source: \t\t\tReportStore Publish 17\r\n"
                         "Debug info:\t\t\r\n"
                         "Extra info:\t\t\r\n"
                         "Client Source: \t\tfrmPageview::mnuCopyItem_Click\r\n"
                         "Recommended Action: \tPublish it again"),
              std::string::npos)
        << shown;

    com::CallMethod(viewer, "UnInit");
    viewer.Reset();
    person.CloseInput();
    EXPECT_TRUE(Ends(person.Pid())) << "the viewer ends once no host holds it and its window is closed";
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
