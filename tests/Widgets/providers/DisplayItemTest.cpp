// The display items over the fixture site: every property across node kinds, the failures, and
// what InitByGUID does with a GUID the server does not know.
#include "FixtureSite.h"
#include "ServerFixture.h"
#include "UserLocale.h"

#include "RecordingErrorDialog.h"

#include "providers/CQuorvaneDisplayItem.h"
#include "providers/CUsrDisplayItem.h"

#include <functional>
#include <vector>

namespace providers_test {

namespace {
using outside::Operation;
using widgets_test::ShownErrors;

const std::string kUnknown = "{00000000-0000-0000-0000-000000009999}";

// Returns 0 when the read succeeds, so a missing failure shows up as a wrong number. Exceptions of
// other types pass through to the test.
int32_t ErrorNumberOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const com::Error& error) {
        return error.Number();
    }
    return 0;
}

// Fixture that makes display items by GUID over the fixture site, under the US locale so that the
// expected dates are fixed.
class DisplayItemTest : public ServerFixture {
protected:
    void SetUp() override {
        OpenSite(site::Json);
        // The list of shown errors outlives a single test, so it is emptied for the counts to
        // start from nothing.
        ShownErrors().clear();
    }

    com::Ptr<Panelkit::CQuorvaneDisplayItem> NodeItem(const std::string& guid) {
        auto item = com::Make<Panelkit::CQuorvaneDisplayItem>();
        // For a GUID the server does not know, this returns normally and the item comes back
        // without a node. The failure appears when a property is read.
        item->InitByGUID(Session(), Server(), guid);
        return item;
    }
    com::Ptr<Panelkit::CUsrDisplayItem> UserItem(const std::string& guid) {
        auto item = com::Make<Panelkit::CUsrDisplayItem>();
        item->InitByGUID(Session(), Server(), guid);
        return item;
    }

    UserLocale m_locale{1033};
};

// The strings are filled by position, so their order here must match the rows of the test below.
struct NodeCase {
    std::string guid;
    std::string name, mimeType, typeName, lastModified, workflowState, fullPath, fullyQualifiedName, approvedOn;
};
}  // namespace

TEST_F(DisplayItemTest, every_property_across_node_kinds) {
    // FullPath holds the parents only, without a leading slash, and FullyQualifiedName adds the
    // slash and the node's own name: "Channels/News/" and "/Channels/News/Story". A missing
    // modification date reads "Never", while a missing approval date is empty. Dates at midnight
    // show no time.
    const std::vector<NodeCase> cases{
        {site::Story, "Story", "NA", "Posting", "3/4/2026 5:06:07 AM", "Waiting for Approval", "Channels/News/",
         "/Channels/News/Story", "3/4/2026 5:06:07 AM"},
        {site::News, "News", "NA", "Channel", "2/3/2026", "", "Channels/", "/Channels/News", "2/3/2026"},
        {site::Channels, "Channels", "NA", "Channel", "Never", "", "", "/Channels", ""},
        {site::Page, "Home", "NA", "Page", "1/2/2026", "Saved", "Folders/", "/Folders/Home", ""},
        {site::Layout, "Layout", "text/xml", "Template", "Never", "Approved", "Templates/", "/Templates/Layout", ""},
        {site::Logo, "Logo", "image/png", "Resource", "Never", "", "Resources/", "/Resources/Logo", ""},
        {site::Loose, "Loose", "NA", "Item", "Never", "", "", "/Loose", ""},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = NodeItem(c.guid);
        EXPECT_EQ(item->Name(), c.name);
        EXPECT_EQ(item->MimeType(), c.mimeType);
        EXPECT_EQ(item->TypeName(), c.typeName);
        EXPECT_EQ(item->LastModifiedDate(), c.lastModified);
        EXPECT_EQ(item->WorkflowState(), c.workflowState);
        EXPECT_EQ(item->FullPath(), c.fullPath);
        EXPECT_EQ(item->FullyQualifiedName(), c.fullyQualifiedName);
        EXPECT_EQ(item->ApprovedOnDate(), c.approvedOn);
    }
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(DisplayItemTest, init_with_a_node_describes_that_node_and_the_server_root_is_an_item) {
    auto item = com::Make<Panelkit::CQuorvaneDisplayItem>();
    item->Init(Session(), Server(), Server()->GetNodeByGuid(site::Root, false));
    EXPECT_EQ(item->Name(), "Site");
    // The server root gets the same type name as the loose node, the one used for nodes that are
    // none of the named kinds.
    EXPECT_EQ(item->TypeName(), "Item");
}

TEST_F(DisplayItemTest, a_workflow_state_outside_its_column_fails_with_invalid_argument) {
    // The item is made inside the lambda as well, but its GUID is known, so the error comes from
    // reading the state.
    EXPECT_EQ(ErrorNumberOf([&] { NodeItem(site::Article)->WorkflowState(); }), com::err::InvalidArgument);
}

TEST_F(DisplayItemTest, init_by_guid_fetches_once_outside_compact_representation) {
    NodeItem(site::Story);
    EXPECT_EQ(Calls(Operation::GetNodeByGuid), 1);
    // Unlike the provider, which switches compact representation around its fetches, the item
    // touches no session option.
    EXPECT_TRUE(m_content->OptionLog().empty());
}

TEST_F(DisplayItemTest, nothing_is_cached_so_a_rename_shows_at_the_next_read) {
    const auto item = NodeItem(site::Story);
    EXPECT_EQ(item->FullyQualifiedName(), "/Channels/News/Story");
    // The parent is renamed while the item already exists and has been read once, so a stored path
    // would still say News.
    m_content->Rename(site::News, "World");
    EXPECT_EQ(item->FullPath(), "Channels/World/");
}

TEST_F(DisplayItemTest, unknown_node_is_not_reported_and_every_property_then_fails) {
    const auto item = NodeItem(kUnknown);
    EXPECT_TRUE(ShownErrors().empty());
    const std::vector<std::function<std::string()>> reads{
        [&] { return item->Name(); },         [&] { return item->MimeType(); },
        [&] { return item->TypeName(); },     [&] { return item->LastModifiedDate(); },
        [&] { return item->WorkflowState(); }, [&] { return item->FullPath(); },
        [&] { return item->FullyQualifiedName(); }, [&] { return item->ApprovedOnDate(); }};
    // Each property has to fail by itself with ObjectRequired, so a new property that reads the
    // node belongs in this list too.
    for (const auto& read : reads) EXPECT_EQ(ErrorNumberOf([&] { read(); }), com::err::ObjectRequired);
}

TEST_F(DisplayItemTest, user_entries_give_account_path_and_kind) {
    EXPECT_EQ(UserItem(site::Admins)->Name(), "winnt://CORP/Admins");
    EXPECT_EQ(UserItem(site::Admins)->TypeName(), "NT group");
    EXPECT_EQ(UserItem(site::Reader)->Name(), "LDAP://o=corp/cn=Reader");
    EXPECT_EQ(UserItem(site::Reader)->TypeName(), "LDAP member");
    auto item = com::Make<Panelkit::CUsrDisplayItem>();
    item->Init(Session(), Server(), Server()->GetUserNodeByGuid(site::Reader));
    EXPECT_EQ(item->Name(), "LDAP://o=corp/cn=Reader");
}

TEST_F(DisplayItemTest, unknown_user_is_reported_under_init_by_guid_and_the_item_stays_empty) {
    const auto item = UserItem(kUnknown);
    // This has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(ShownErrors().size(), 1u);
    // Only the source line is searched for, so the rest of the report may change without breaking
    // the test. It must name the method the caller used.
    EXPECT_NE(ShownErrors()[0].details.find("Client Source: \t\tCUsrDisplayItem::InitByGUID\r\n"), std::string::npos)
        << ShownErrors()[0].details;
    // The item is returned in spite of the report, so callers get an object whose properties fail
    // and not a null pointer.
    EXPECT_EQ(ErrorNumberOf([&] { item->Name(); }), com::err::ObjectRequired);
    EXPECT_EQ(ErrorNumberOf([&] { item->TypeName(); }), com::err::ObjectRequired);
}

TEST_F(DisplayItemTest, properties_are_late_bound_by_name) {
    const auto item = NodeItem(site::Story);
    // The names are plain strings here, so a renamed property that still compiles in the other
    // tests fails in this one.
    EXPECT_EQ(com::GetProperty(item, "FullyQualifiedName").ToString(), "/Channels/News/Story");
    EXPECT_EQ(com::GetProperty(item, "WorkflowState").ToString(), "Waiting for Approval");
}

}  // namespace providers_test
