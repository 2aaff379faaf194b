// The package preview: a package picked through the item selection's file dialog, its contents in
// the package tree and its users in the list, and the recent packages kept between runs.
#include "HostFixture.h"

#include "hostframe/SettingsFile.h"

#include "com/Dispatch.h"

#include <fstream>

namespace host_test {
namespace {

using ::testing::HasSubstr;

// Must stay ahead of the two paths below: constants in one source file are initialised in order of
// definition.
const std::string kSamples = DESKHOST_SAMPLES;
const std::string kSiteExport = kSamples + "/site-export.qop";
const std::string kLandingPages = kSamples + "/landing-pages.qop";

TEST_F(HostFixture, a_picked_package_shows_its_groups_and_its_users) {
    EXPECT_EQ(Run("dump package\n"), "> dump package\npackage: (none open)\n");
    const std::string out = Run("package " + kLandingPages + "\ndump package\n");
    // Groups start closed, with a placeholder standing where their children would be.
    EXPECT_THAT(out, HasSubstr("package " + kLandingPages + ":\ntree:\n"
                               "  landing-pages.qop [{QOPFILEGUID}] image=- selected-image=- expanded\n"
                               "    Pages [{PAGES}] image=- selected-image=-\n      (placeholder)\n"
                               "    Templates [{TEMPLATES}] image=- selected-image=-\n      (placeholder)\n"
                               "users:\n  (no users)\n"));
    ASSERT_EQ(m_driver.FileDialogs().size(), 1u);
    EXPECT_EQ(m_driver.FileDialogs()[0].kind, controls::FileDialogKind::Open);
    EXPECT_EQ(m_driver.FileDialogs()[0].title, "Open package");
    EXPECT_THAT(m_driver.FileDialogs()[0].filter, HasSubstr("*.qop"));

    Run("package " + kSiteExport + "\n");
    const com::Ptr<controls::Node> postings = Host().Packages().TreeModel().Find("{POSTING}");
    ASSERT_TRUE(postings);
    // Opens the group as a click would; the dump then lists News under it instead of the
    // placeholder.
    Host().Packages().TreeModel().UserToggle(postings);
    const std::string site = Run("dump package\n");
    EXPECT_THAT(site, HasSubstr("    Postings [{POSTING}] image=- selected-image=- expanded\n"
                                "      News [{CAF9F1D0-43B6-5C7B-ACEA-C70D4ADDBE6A}]"));
    EXPECT_THAT(site, HasSubstr("users:\n"
                                "  LDAP://ldap.quorvane.example/cn=Editors,ou=Groups,dc=quorvane,dc=example\n"
                                "  LDAP://ldap.quorvane.example/uid=mmueller,ou=People,dc=quorvane,dc=example\n"
                                "  WinNT://QUORVANE/Domain Admins\n  WinNT://QUORVANE/jsmith\n"));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(HostFixture, recent_packages_are_kept_most_recent_first_without_repeats_between_runs) {
    EXPECT_EQ(Run("dump recent\n"), "> dump recent\nrecent packages:\n  (none)\n");
    // The list grows to site-export, then landing-pages and site-export; the third open moves
    // site-export back to the front instead of adding it again.
    Run("package " + kSiteExport + "\npackage " + kLandingPages + "\npackage " + kSiteExport + "\n");
    const std::vector<std::string> expected{kSiteExport, kLandingPages};
    EXPECT_EQ(Host().Packages().Recent(), expected);
    Reopen();
    EXPECT_EQ(Run("dump recent\n"), "> dump recent\nrecent packages:\n  " + kSiteExport + "\n  " + kLandingPages + "\n");
}

TEST_F(HostFixture, the_file_dialog_starts_in_the_folder_of_the_last_package_and_recent_ones_open_by_name) {
    // A copy outside the samples folder, so that the starting folder checked below can only come
    // from this package and not from the one opened after it.
    const fs::path elsewhere = m_folder.Path() / "packages" / "copy.qop";
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(kLandingPages, elsewhere);
    Run("package " + elsewhere.string() + "\n");
    Reopen();
    Run("package " + kSiteExport + "\n");
    // The driver outlives Reopen(), so the first run's dialog is counted too and index 1 is the
    // one shown by the second host.
    ASSERT_EQ(m_driver.FileDialogs().size(), 2u);
    EXPECT_EQ(m_driver.FileDialogs()[1].initDir, elsewhere.parent_path().string()) << "the last run's folder";

    Host().OpenRecentPackage(elsewhere.string());
    EXPECT_EQ(Host().Packages().ShownFile(), elsewhere.string());
    EXPECT_EQ(com::GetProperty(Host().Packages().Picker(), "SelectedItemKey").ToString(), elsewhere.string());
    EXPECT_EQ(Host().Packages().Recent(), (std::vector{elsewhere.string(), kSiteExport}));
    fs::remove(elsewhere);
    // Makes the other package the shown and newest one first. Otherwise the copy would already be
    // both, and a failed open could not be told from a successful one by the checks below.
    Host().OpenRecentPackage(kSiteExport);
    Host().OpenRecentPackage(elsewhere.string());  // gone since: shown as an error, nothing lost
    ASSERT_EQ(m_driver.ErrorDialogs().size(), 1u);
    EXPECT_THAT(m_driver.ErrorDialogs()[0].details, HasSubstr("deskhost::OpenPackage"));
    EXPECT_EQ(Host().Packages().ShownFile(), kSiteExport);
    EXPECT_EQ(Host().Packages().Recent(), (std::vector{kSiteExport, elsewhere.string()}));
}

TEST_F(HostFixture, stored_values_that_cannot_be_read_are_reported_once_each_and_the_host_starts) {
    // Leaves landing-pages as entry 1 and site-export as entry 2.
    Run("package " + kSiteExport + "\npackage " + kLandingPages + "\n");
    // The settings are edited with no host running, and the block below closes them again before
    // Open() reads them.
    m_runner.reset();
    m_host.reset();
    {
        const auto settings = outside::SettingsFile::Open(Options().settings);
        settings->SetItem("RecentPackage1", com::Variant::Null());
        settings->SetItem("RecentPackage3", kSiteExport);  // the same package twice
        // Four parts, but none of them a number, so restoring the geometry fails.
        settings->SetItem("frmDeskhosttvServer", "abc,def,ghi,jkl");
    }
    Open();
    // Entry 1 is Null and entry 3 repeats entry 2, which leaves one package. Reading goes on past
    // the bad entry instead of stopping there.
    EXPECT_EQ(Host().Packages().Recent(), std::vector{kSiteExport});
    // One report for the Null entry and one for the geometry; the repeated package is dropped
    // without a report.
    ASSERT_EQ(m_driver.ErrorDialogs().size(), 2u);
    EXPECT_THAT(m_driver.ErrorDialogs()[0].details, HasSubstr("the stored value RecentPackage1 is ignored: Invalid use of Null"));
    EXPECT_THAT(m_driver.ErrorDialogs()[1].details, HasSubstr("deskhost::RestoreGeometry"));
    // Starting at -1 shows that the zeros expected for top and left were really written by the
    // call.
    int32_t top = -1, height = -1, left = -1, width = -1;
    Host().TreeWidget().GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ(std::vector({top, height, left, width}), std::vector({0, 7200, 0, 4200})) << "the default geometry";
    // The list is still usable after the bad values: a new package goes in front of the one that
    // survived.
    Run("package " + kLandingPages + "\n");
    EXPECT_EQ(Host().Packages().Recent(), (std::vector{kLandingPages, kSiteExport}));
}

TEST_F(HostFixture, a_package_that_cannot_be_read_shows_the_error_and_keeps_the_shown_one) {
    Run("package " + kLandingPages + "\n");
    const fs::path broken = m_folder.Path() / "broken.qop";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the host opens it.
    std::ofstream(broken) << "{ not a package";
    Run("package " + broken.string() + "\n");
    ASSERT_EQ(m_driver.ErrorDialogs().size(), 1u);
    EXPECT_THAT(m_driver.ErrorDialogs()[0].details, HasSubstr("OpenPackage"));
    EXPECT_EQ(Host().Packages().ShownFile(), kLandingPages);
    // The tree still holds the nodes of landing-pages, so the failed open did not empty or replace
    // it.
    EXPECT_TRUE(Host().Packages().TreeModel().Find("{TEMPLATES}"));
    EXPECT_EQ(Host().Packages().Recent(), std::vector{kLandingPages});
}

TEST_F(HostFixture, cancelling_the_file_dialog_changes_nothing) {
    Run("package " + kLandingPages + "\n");
    // The queued cancel answers the dialog that OpenPackage() shows next, in place of a picked
    // file.
    m_driver.QueueFileCancel();
    Host().OpenPackage();
    EXPECT_EQ(Host().Packages().ShownFile(), kLandingPages);
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

}  // namespace
}  // namespace host_test
