// The Report command: the container's report from the content server, shown in the report viewer
// made through the registry. The test looks into the viewer's window, which the host itself never
// does (the viewer may live in a process of its own).
#include "HostFixture.h"

#include "frmPageview.h"

#include "controls/WebBrowser.h"

namespace host_test {
namespace {

using ::testing::HasSubstr;

const std::string kReportOfNews = "quorvane://report/container/" + kNews;

com::Ptr<Pageview::frmPageview> OnlyViewer() {
    const std::vector<com::Ptr<Pageview::frmPageview>> windows = Pageview::frmPageview::OpenWindows();
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? nullptr : windows.front();
}

TEST_F(HostFixture, report_shows_the_containers_report_in_the_viewer_with_its_caption) {
    EXPECT_EQ(Run("dump report\n"), "> dump report\nreport viewer: (not open)\n");
    const std::string out = Run("expand /Channels\nreport /Channels/News\ndump report\n");
    EXPECT_THAT(out, HasSubstr("> report /Channels/News\n> dump report\nreport viewer:\n"
                               "  caption: Report: News\n  address: " + kReportOfNews + "\n"));
    const com::Ptr<Pageview::frmPageview> viewer = OnlyViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->Form()->Caption(), "Report: News");
    EXPECT_TRUE(viewer->Form()->Visible());
    EXPECT_EQ(viewer->Browser()->LocationURL(), kReportOfNews);
    EXPECT_EQ(viewer->Browser()->LocationName(), "Report: News");
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(HostFixture, a_second_report_replaces_the_first_in_the_same_window_with_the_data_as_they_stand) {
    Run("expand /Channels\nreport /Channels/News\n");
    const com::Ptr<Pageview::frmPageview> first = OnlyViewer();
    Run("rename \"/Channels/News/Quarterly Results\" Annual Results\nreport /Channels/Archive\nreport /Channels/News\n");
    const com::Ptr<Pageview::frmPageview> viewer = OnlyViewer();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer.SameObject(first));
    EXPECT_EQ(viewer->Form()->Caption(), "Report: News");
    EXPECT_EQ(viewer->Browser()->LocationURL(), kReportOfNews);
    EXPECT_NE(viewer->Browser()->Document()->BodyText().find("Annual Results"), std::string::npos);
}

TEST_F(HostFixture, closing_the_host_closes_the_viewer) {
    Run("expand /Channels\nreport /Channels/News\n");
    Reopen();
    EXPECT_TRUE(Pageview::frmPageview::OpenWindows().empty());
    EXPECT_EQ(Run("dump report\n"), "> dump report\nreport viewer: (not open)\n");
}

TEST_F(HostFixture, a_report_that_cannot_be_made_shows_the_error_and_leaves_the_viewer_as_it_was) {
    Run("expand /Channels\nreport /Channels/News\n");
    Host().RunMenuCommand(deskhost::MenuCommand::Report, "{00000000-0000-0000-0000-000000000001}");
    ASSERT_EQ(m_driver.ErrorDialogs().size(), 1u);
    EXPECT_THAT(m_driver.ErrorDialogs()[0].details, HasSubstr("ShowReport"));
    EXPECT_EQ(OnlyViewer()->Browser()->LocationURL(), kReportOfNews);
    EXPECT_EQ(Host().Reports().LastShown()->caption, "Report: News");
}

}  // namespace
}  // namespace host_test
