// The Report command: the container's report from the content server, published as a file only
// the user can read and shown by the report viewer, made by ProgID in the pageview process that
// the test's own session bus starts.
#include "HostFixture.h"

#include "frmPageview.h"

#include "support/SessionBus.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace host_test {
namespace {

using ::testing::HasSubstr;

// The file behind a file: address.
std::string FileOf(const std::string& address) { return address.substr(std::string("file://").size()); }

// A path that cannot be opened gives an empty string and no error, so a missing report shows up as
// a failed text match in the caller.
std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST_F(HostFixture, report_shows_the_containers_report_in_the_pageview_process_with_its_caption) {
    // With no report asked for yet, the dump has a fixed text, and the exact comparison also
    // covers the echo of the command.
    EXPECT_EQ(Run("dump report\n"), "> dump report\nreport viewer: (not open)\n");
    const std::string out = Run("expand /Channels\nreport /Channels/News\ndump report\n");
    EXPECT_THAT(out, HasSubstr("> report /Channels/News\n> dump report\nreport viewer:\n  caption: Report: News\n"));
    ASSERT_TRUE(Host().Reports().LastShown());
    const std::string address = Host().Reports().LastShown()->address;
    EXPECT_THAT(address, HasSubstr("/container-" + kNews + ".html"));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
    // The process is looked up by the viewer's bus name, so the two checks after it tell a viewer
    // in a process of its own from one living in the test's process.
    const int32_t viewer = ::test::OwnerPid(::test::kViewerBusName);
    EXPECT_NE(viewer, 0);
    EXPECT_NE(viewer, static_cast<int32_t>(getpid()));
    EXPECT_TRUE(Pageview::frmPageview::OpenWindows().empty()) << "no viewer window in the host";
    struct stat info {};
    ASSERT_EQ(stat(FileOf(address).c_str(), &info), 0);
    // The mask drops the file type bits from the mode: a regular file with mode 0100600 leaves
    // 0600, read and write for the owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "only the user reads the report";
    EXPECT_THAT(ReadFile(FileOf(address)), HasSubstr("<title>Report: News</title>"));
}

TEST_F(HostFixture, a_second_report_replaces_the_first_in_the_same_viewer_with_the_data_as_they_stand) {
    Run("expand /Channels\nreport /Channels/News\n");
    // Taken between the two runs, so that a viewer started anew for the later reports would show
    // as another process ID.
    const int32_t viewer = ::test::OwnerPid(::test::kViewerBusName);
    // The Archive report comes in between, so the News caption at the end belongs to the last
    // report and not to the first one.
    Run("rename \"/Channels/News/Quarterly Results\" Annual Results\nreport /Channels/Archive\nreport /Channels/News\n");
    EXPECT_EQ(::test::OwnerPid(::test::kViewerBusName), viewer);
    EXPECT_EQ(Host().Reports().LastShown()->caption, "Report: News");
    EXPECT_THAT(ReadFile(FileOf(Host().Reports().LastShown()->address)), HasSubstr("Annual Results"));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(HostFixture, closing_the_host_closes_the_viewer_and_its_process_ends) {
    Run("expand /Channels\nreport /Channels/News\n");
    // The process ID has to be read before Reopen, while the viewer still owns its bus name.
    const int32_t viewer = ::test::OwnerPid(::test::kViewerBusName);
    ASSERT_NE(viewer, 0);
    Reopen();
    EXPECT_TRUE(::test::Ends(viewer));
    EXPECT_EQ(Run("dump report\n"), "> dump report\nreport viewer: (not open)\n");
}

TEST_F(HostFixture, the_viewer_in_its_own_process_keeps_its_place_in_the_hosts_settings_and_opens_there) {
    const std::string name = "frmPageview.Placement";
    // An ASSERT inside the lambda leaves just the lambda; the test body carries on after it.
    const auto runViewerAndClose = [this] {
        Run("expand /Channels\nreport /Channels/News\n");
        const int32_t viewer = ::test::OwnerPid(::test::kViewerBusName);
        Reopen();  // closing the host closes the viewer's window, which keeps its place
        ASSERT_TRUE(::test::Ends(viewer)) << "before the next run asks for a viewer";
    };
    runViewerAndClose();
    ASSERT_TRUE(Host().MainWindow()->Settings()->Exists(name));
    EXPECT_THAT(Host().MainWindow()->Settings()->Item(name).ToString(), ::testing::EndsWith(",8235,8070"))
        << "the viewer's own size";
    // Rewritten while no viewer runs, so the second run starts from this text: place 1500,1200 and
    // size 9000,7000.
    Host().MainWindow()->Settings()->SetItem(name, "1500,1200,9000,7000");
    runViewerAndClose();
    EXPECT_EQ(Host().MainWindow()->Settings()->Item(name).ToString(), "1500,1200,9000,7000")
        << "opened at the kept place and size, kept again from there";
    for (const controls::ErrorDialogRequest& shown : m_driver.ErrorDialogs()) ADD_FAILURE() << shown.details;
}

TEST_F(HostFixture, a_report_that_cannot_be_made_shows_the_error_and_leaves_the_viewer_as_it_was) {
    Run("expand /Channels\nreport /Channels/News\n");
    // A copy of the address, to compare with after the failed report.
    const std::string shown = Host().Reports().LastShown()->address;
    Host().RunMenuCommand(deskhost::MenuCommand::Report, "{00000000-0000-0000-0000-000000000001}");
    ASSERT_EQ(m_driver.ErrorDialogs().size(), 1u);
    EXPECT_THAT(m_driver.ErrorDialogs()[0].details, HasSubstr("ShowReport"));
    EXPECT_EQ(Host().Reports().LastShown()->address, shown);
    EXPECT_EQ(Host().Reports().LastShown()->caption, "Report: News");
}

}  // namespace
}  // namespace host_test
