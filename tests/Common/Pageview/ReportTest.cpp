// The content server's container report, shown in the viewer.
#include "ViewerFixture.h"

#include "CWebHosting.h"
#include "frmPageview.h"

#include "server/ContainerReport.h"
#include "server/ContentServer.h"

#include "interfaces/NodeTypeMask.h"

#include "controls/WebBrowser.h"

namespace pageview_test {
namespace {

// Must name a container in site.json; the counts, dates and states expected below depend on that
// file's content.
constexpr char kNews[] = "{724B75ED-5B40-5C7F-82B9-F65068E6CBE3}";

class Report : public ViewerTest {
protected:
    // Each test gets a new fixture and so a site of its own in memory. A channel added by one test
    // does not change the nine items another one counts.
    std::unique_ptr<outside::ContentServer> site = outside::ContentServer::OpenInMemory();
    Report() { site->ImportSite(std::filesystem::path(PAGEVIEW_SAMPLES_DIR) / "site.json"); }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Report, lists_the_containers_items_with_type_workflow_state_and_date) {
    const std::string page = outside::ContainerReportPage(site->Server(), kNews);
    EXPECT_TRUE(Contains(page, "<title>Report: News</title>"));
    EXPECT_TRUE(Contains(page, "<p>Channel, 9 items</p>"));
    EXPECT_TRUE(Contains(page, "<tr><td>Draft: Merger Rumours</td><td>Posting</td><td>New</td>"
                               "<td>2025-07-07 10:42:00</td></tr>"));
    // The fragment stops before the date cell, so this item's date is not checked.
    EXPECT_TRUE(Contains(page, "<tr><td>Removed Story</td><td>Posting</td><td>Page Deleted</td>"));
    EXPECT_TRUE(Contains(page, "<tr><td>Local News</td><td>Channel</td><td></td><td>2025-04-04 09:21:00</td></tr>"))
        << "a container has no workflow state";
}

TEST_F(Report, shows_item_names_as_text_and_an_empty_container_as_such) {
    const std::string channel = site->CreateNode(kNews, "<b>Tom & \"Jerry\"</b>", ox::ntChannel);
    const std::string page = outside::ContainerReportPage(site->Server(), kNews);
    EXPECT_TRUE(Contains(page, "<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</td>"));
    // The escaped cell alone would not rule out a raw copy of the name elsewhere on the page, so
    // its absence is checked as well.
    EXPECT_FALSE(Contains(page, "<b>Tom"));
    // The channel just created has no children, so its own report takes the empty form.
    EXPECT_TRUE(Contains(outside::ContainerReportPage(site->Server(), channel),
                         "<p>Channel, 0 items</p>\n<p>The container holds no items.</p>"));
}

TEST_F(Report, lists_every_item_and_leaves_the_shared_type_filter_as_it_was) {
    const com::Ptr<ox::NodeCollection> children = site->Server()->GetNodeByGuid(kNews, false)->Children();
    // Narrows the shared collection to channels first. A report that merely used the filter would
    // miss the postings and count fewer than nine, and one that cleared it for good would fail the
    // last check.
    children->SetTypeFilter(ox::ntChannel);
    EXPECT_TRUE(Contains(outside::ContainerReportPage(site->Server(), kNews), "<p>Channel, 9 items</p>"));
    EXPECT_EQ(children->TypeFilter(), ox::ntChannel);
}

TEST_F(Report, the_viewer_shows_the_published_report_and_finds_an_item_in_it) {
    const std::string url = outside::PublishContainerReport(site->Server(), kNews);
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    EXPECT_TRUE(url.ends_with(std::string("/container-") + kNews + ".html")) << url;
    const com::Ptr<Pageview::CWebHosting> hosting = com::Make<Pageview::CWebHosting>();
    hosting->Init(site->Session(), site->Server(), nullptr, "", url, 0);
    hosting->SetCaptionString("News report");
    hosting->ShowURL();
    // With no open window, at throws and fails the test instead of reading past the end.
    const com::Ptr<Pageview::frmPageview> window = Pageview::frmPageview::OpenWindows().at(0);
    EXPECT_EQ(window->Browser()->LocationName(), "Report: News");
    // Both steps are queued before the menu click that opens the dialog, as they have to run while
    // it is up. The first searches; the second reads the selection and then cancels.
    driver.QueueModal([](controls::Form& form) {
        SearchBox(form)->UserType("merger");
        Click(form, "btnFind");
    });
    std::string selected;
    driver.QueueModal([&](controls::Form& form) {
        selected = window->Browser()->SelectedText();
        Click(form, "btnCancel");
    });
    window->EditMenu()->UserClick(2);
    // Typing "merger" selects "Merger": the search ignores case and the selection keeps the page's
    // spelling.
    EXPECT_EQ(selected, "Merger");
    EXPECT_TRUE(driver.ErrorDialogs().empty());
    hosting->UnInit();
    // Takes back the page that publishing left registered, since the registration belongs to the
    // class and not to this window.
    controls::WebBrowser::UnregisterPage(url);
}

}  // namespace
}  // namespace pageview_test
