// The package providers inside real widgets over the sample packages: the import-package tree
// with its groups and group fills, the users list, and the empty provider.
#include "SampleSite.h"
#include "ServerFixture.h"
#include "WidgetHarness.h"

#include "RecordingDisplays.h"

#include "providers/CPopulateImpUsr.h"
#include "providers/CPopulateImportPackage.h"
#include "providers/CPopulateNothing.h"

#include <algorithm>
#include <limits>

namespace providers_test {

namespace {
// The key of the tree's top node. It is a fixed word in braces and not a GUID, like the group keys
// below it.
const std::string kFile = "{QOPFILEGUID}";
// The order matters: the tests compare this list with the order in which the tree names its nodes.
const std::vector<std::string> kAllGroups{"{PAGES}", "{POSTING}", "{RESOURCES}", "{TEMPLATES}", "{USERRIGHTS}"};

// site-export.qop
const std::string kHome = "{5304CA3A-7228-593E-9F1C-364EAD933611}";
const std::string kAboutUs = "{9949928D-BEC8-5450-A5DF-FB93E420606C}";
const std::string kNewsEntry = "{CAF9F1D0-43B6-5C7B-ACEA-C70D4ADDBE6A}";
const std::string kQuarterlyEntry = "{22A68DFC-B35F-539C-83D4-9B1CB48C42DB}";
const std::string kLaunchEntry = "{F9B9F294-BC08-5E34-ABC5-EC5FE7C663D5}";
// The only child entry of News in these tests that has entries below it, so it is the one expected
// to show a placeholder.
const std::string kLocalNewsEntry = "{641EFA63-B587-5B15-B4BA-542A00C0ED21}";
const std::string kImagesEntry = "{118F1D09-360B-5053-8B2E-6F87D7126712}";
const std::string kLogoEntry = "{98867AF0-2821-57B4-B159-CE826BB9ECA3}";
const std::string kReadmeEntry = "{2F53257D-1B2B-5588-9C5E-216B76556A75}";
const std::string kArticleEntry = "{B10359E5-D399-5B58-9B4D-D12FA1F60F4E}";
const std::string kEditorsEntry = "{4BC67A39-2071-517D-ACCD-B6767939CEBA}";
const std::string kEditorsDefaultEntry = "{BEADE791-3F0A-57D0-9289-B6E4410B32FD}";

// Runs the import-package provider in a tree whose display object logs each call. A test opens a
// package, expands nodes and reads from the log which keys were added. SetUp opens only the
// server, because each test picks its own package.
class PackageTreeTest : public ServerFixture {
protected:
    void SetUp() override { OpenSampleSite(); }
    // The tree holds the provider and the provider the tree, until the host uninitialises it.
    void TearDown() override {
        // The tree exists only once a test has called OpenPackage, hence the null check.
        if (m_tree) m_tree->UnInit();
    }

    // A tree showing the package's file node, as the host sets it up.
    void OpenPackage(const std::string& file) {
        // The qualifier is needed, because this member function hides the free function of the
        // same name.
        m_package = outside::OpenPackage(kSamples / file);
        m_display = com::Make<widgets_test::RecordingTreeDisplay>(m_wiring.log);
        // The tree is built around the provider before the provider is initialised, since Init in
        // turn needs the finished tree. The file node comes last, when both sides know each other.
        m_tree = MakeTree(m_wiring, m_display, m_provider, Session(), Server());
        m_provider->Init(Session(), Server(), false, m_package, m_tree);
        m_tree->Add(kFile);
        // Drops the calls made during the setup, so that a test sees only what its own steps
        // cause.
        m_wiring.log->Clear();
    }
    // The keys the display object was asked to name, in the order the nodes were added.
    std::vector<std::string> NamedKeys() {
        std::vector<std::string> keys;
        // The prefix "SetTreeNodeName(" is 16 characters long, and the closing parenthesis makes
        // 17 that are not key. "SetTreeNodeName({PAGES})" has 24 characters, so substr(16, 7)
        // gives "{PAGES}". Take also empties the log, so a second call returns only the keys named
        // since the first.
        for (const std::string& call : m_wiring.log->Take())
            if (call.starts_with("SetTreeNodeName(")) keys.push_back(call.substr(16, call.size() - 17));
        return keys;
    }

    // Declared before the display and the tree that are built from it, so it is destroyed after
    // them.
    Wiring m_wiring;
    com::Ptr<ox::ObjectPackage> m_package;
    com::Ptr<widgets_test::RecordingTreeDisplay> m_display;
    com::Ptr<Panelkit::CPopulateImportPackage> m_provider = com::Make<Panelkit::CPopulateImportPackage>();
    com::Ptr<Panelkit::QVTreeview> m_tree;
};
}  // namespace

TEST_F(PackageTreeTest, the_file_node_lists_the_present_groups_in_order_each_expandable) {
    OpenPackage(sample::SiteExport);
    m_tree->Expand(kFile);
    EXPECT_EQ(NamedKeys(), kAllGroups);
    for (const std::string& group : kAllGroups) EXPECT_TRUE(HasPlaceholder(m_tree, group)) << group;
}

// Positions start at 0, and adding one to 2147483647 would overflow an int32_t. A bounds check
// must therefore not compute position + 1, and the caller must get an ordinary InvalidArgument
// error.
TEST_F(PackageTreeTest, the_largest_position_in_the_group_list_fails_cleanly) {
    OpenPackage(sample::SiteExport);
    bool refresh = false;
    m_provider->SetContainerKey(kFile, refresh);
    // Shows that the group list was filled, so the error below comes from the position and not
    // from an empty list.
    ASSERT_GT(m_provider->Count(), 0);
    try {
        m_provider->Item(std::numeric_limits<int32_t>::max());
        // FAIL records the failure and returns from the test; it does not throw the com::Error
        // that the handler below accepts.
        FAIL() << "no error";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::InvalidArgument);
    }
}

TEST_F(PackageTreeTest, a_package_with_pages_and_templates_only_shows_those_two_groups) {
    OpenPackage(sample::LandingPages);
    m_tree->Expand(kFile);
    EXPECT_EQ(NamedKeys(), (std::vector<std::string>{"{PAGES}", "{TEMPLATES}"}));
}

TEST_F(PackageTreeTest, a_package_without_objects_shows_no_groups) {
    OpenPackage(sample::EmptyPackage);
    m_tree->Expand(kFile);
    // Asks the node itself and not the log, so a child added without being named would fail the
    // test too.
    EXPECT_EQ(m_tree->tvContainerNodes()->Item(com::Variant(kFile))->Children(), 0);
}

TEST_F(PackageTreeTest, opening_a_group_adds_its_entries_in_package_order_and_nothing_else) {
    OpenPackage(sample::SiteExport);
    m_tree->Expand(kFile);
    m_wiring.log->Clear();
    m_tree->Expand("{PAGES}");
    EXPECT_EQ(NamedKeys(), (std::vector<std::string>{kHome, kAboutUs}));
    // Two keys were named and two children exist, so no child went in unnamed.
    EXPECT_EQ(ChildKeys(m_tree, "{PAGES}").size(), 2u);
    m_tree->Expand("{RESOURCES}");
    EXPECT_EQ(NamedKeys(), (std::vector<std::string>{kImagesEntry, kReadmeEntry}));
    EXPECT_TRUE(HasPlaceholder(m_tree, kImagesEntry));
    EXPECT_FALSE(HasPlaceholder(m_tree, kReadmeEntry));
}

TEST_F(PackageTreeTest, an_entry_lists_its_child_entries_by_guid) {
    OpenPackage(sample::SiteExport);
    m_tree->Expand(kFile);
    m_tree->Expand("{POSTING}");
    // The entry's node exists only after its group was opened, and that step logged the group's
    // own entries. They are dropped here so that only the child entries remain.
    m_wiring.log->Clear();
    m_tree->Expand(kNewsEntry);
    EXPECT_EQ(NamedKeys(), (std::vector<std::string>{kQuarterlyEntry, kLaunchEntry, kLocalNewsEntry}));
    EXPECT_TRUE(HasPlaceholder(m_tree, kLocalNewsEntry));
    EXPECT_FALSE(HasPlaceholder(m_tree, kQuarterlyEntry));
}

// The provider remembers the groups it has handed out, and clearing the tree does not reset that.
// The first fill gives two groups, the second none, and the third two again, after
// ClearTreeCollection.
TEST_F(PackageTreeTest, filling_the_file_node_again_adds_nothing_until_the_group_list_is_cleared) {
    OpenPackage(sample::LandingPages);
    m_tree->Expand(kFile);
    m_tree->Clear();
    m_tree->Add(kFile);
    m_wiring.log->Clear();
    m_tree->Expand(kFile);
    EXPECT_TRUE(NamedKeys().empty());
    m_tree->Clear();
    m_tree->Add(kFile);
    // The result is false even though the clearing takes effect, as the fill below shows, so false
    // must not be read as a failure.
    EXPECT_FALSE(m_provider->ClearTreeCollection());
    m_wiring.log->Clear();
    m_tree->Expand(kFile);
    EXPECT_EQ(NamedKeys(), (std::vector<std::string>{"{PAGES}", "{TEMPLATES}"}));
}

TEST_F(PackageTreeTest, leaves_are_the_entry_kinds_2_4_7_9_and_12) {
    OpenPackage(sample::SiteExport);
    struct Case {
        std::string key;
        bool leaf;
    };
    // No group has been expanded, so the provider has to answer from the package and not from
    // nodes already in the tree.
    const std::vector<Case> cases{{kQuarterlyEntry, true}, {kHome, true},        {kArticleEntry, true},
                                  {kLogoEntry, true},      {kEditorsDefaultEntry, true}, {kNewsEntry, false},
                                  {kImagesEntry, false},   {kEditorsEntry, false}};
    // For this provider the two questions are exact opposites; the empty provider, tested further
    // down, answers false to both.
    for (const Case& c : cases) {
        EXPECT_EQ(m_provider->IsLeafNode(c.key), c.leaf) << c.key;
        EXPECT_EQ(m_provider->IsContainer(c.key), !c.leaf) << c.key;
    }
    // The key is in no package, yet it passes: this provider filters nothing out by the usable
    // test.
    EXPECT_TRUE(m_provider->IsValidToUseNode("anything"));
}

TEST_F(PackageTreeTest, an_entry_the_package_does_not_hold_fails_the_fill_with_the_package_error) {
    OpenPackage(sample::SiteExport);
    m_tree->Add("{00000000-0000-0000-0000-000000009999}");
    try {
        // Calls the fill directly, so the error reaches the test as an exception. The error number
        // tells the cause, and the source names the tree through which it passed.
        m_tree->PopulateItems("{00000000-0000-0000-0000-000000009999}");
        FAIL() << "the fill succeeded";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::InvalidArgument);
        EXPECT_EQ(error.Source(), "QVTreeview");
    }
}

namespace {
// Shows package users in a list. Each test builds its own list from the package it names, and the
// items are named by their keys, so no account has to exist on the server.
class PackageUsersTest : public ServerFixture {
protected:
    void SetUp() override { OpenSampleSite(); }

    com::Ptr<Panelkit::QVListview> ListOf(const std::string& file) {
        auto provider = com::Make<Panelkit::CPopulateImpUsr>();
        provider->Init(Session(), Server(), outside::OpenPackage(kSamples / file));
        return MakeList(m_wiring, com::Make<NamingDisplay>(KeyNames()), provider, Session(), Server());
    }
    std::vector<std::string> Keys(const com::Ptr<Panelkit::QVListview>& list) {
        std::vector<std::string> keys;
        // List items are counted from 1 up to and including Count(), unlike the provider's
        // positions, which start at 0.
        for (int32_t i = 1; i <= list->Count(); ++i) keys.push_back(list->ListItems(i)->Key());
        std::ranges::sort(keys);  // as the list shows them, whatever order it keeps them in
        return keys;
    }

    Wiring m_wiring;
};
}  // namespace

TEST_F(PackageUsersTest, users_of_a_package_are_one_flat_list_of_account_paths_whatever_the_container) {
    auto list = ListOf(sample::SiteExport);
    // The order is that of std::string comparison, by character code: "LDAP" comes before "WinNT",
    // and "Domain Admins" before "jsmith" because capitals precede small letters.
    const std::vector<std::string> users{  // sorted
        "LDAP://ldap.quorvane.example/cn=Editors,ou=Groups,dc=quorvane,dc=example",
        "LDAP://ldap.quorvane.example/uid=mmueller,ou=People,dc=quorvane,dc=example",
        "WinNT://QUORVANE/Domain Admins", "WinNT://QUORVANE/jsmith"};
    list->PopulateItems("anything");
    EXPECT_EQ(Keys(list), users);
    // The second fill replaces the first: the count stays at 4 and does not grow to 8.
    list->PopulateItems("{QOPFILEGUID}");
    EXPECT_EQ(list->Count(), 4);
}

TEST_F(PackageUsersTest, a_package_without_users_gives_an_empty_list) {
    auto list = ListOf(sample::EmptyPackage);
    list->PopulateItems("anything");
    EXPECT_EQ(list->Count(), 0);
}

TEST(NothingProviderTest, a_node_from_it_gets_a_placeholder_that_opens_on_nothing) {
    Wiring wiring;
    auto provider = com::Make<Panelkit::CPopulateNothing>();
    // The provider needs no session or server, and the tree below is also built without them.
    provider->Init(nullptr, nullptr, nullptr);
    auto tree = MakeTree(wiring, com::Make<NamingDisplay>(KeyNames()), provider, nullptr, nullptr);
    tree->Add("top");
    tree->AddChild("top", "child");
    EXPECT_TRUE(HasPlaceholder(tree, "child"));
    tree->Expand("child");
    EXPECT_EQ(tree->tvContainerNodes()->Item(com::Variant("child"))->Children(), 0);
    EXPECT_FALSE(provider->IsContainer("child"));
    EXPECT_FALSE(provider->IsLeafNode("child"));
    // A position in the empty provider gives an empty key and not an error, unlike an out-of-range
    // position in the package provider.
    EXPECT_EQ(provider->Item(0), "");
}

}  // namespace providers_test
