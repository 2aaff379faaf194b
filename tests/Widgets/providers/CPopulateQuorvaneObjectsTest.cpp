// The server-object provider asked directly, member by member, over the fixture site.
#include "FixtureSite.h"
#include "ServerFixture.h"

#include "providers/CPopulateQuorvaneObjects.h"

#include "interfaces/NodeTypeMask.h"

#include <limits>
#include <vector>

namespace providers_test {

namespace {
using outside::Operation;

// Fixture with one provider over the fixture site. Open and Filter only set what to list, and Keys
// then reads the list as a view would, by Count and Item.
class ServerObjectsTest : public ServerFixture {
protected:
    void SetUp() override {
        // The site has to be open first, because Init takes the session and server that belong to
        // it.
        OpenSite(site::Json);
        m_provider->Init(Session(), Server(), false);
    }

    void Open(const std::string& key, bool refresh = false) { m_provider->SetContainerKey(key, refresh); }
    void Filter(int32_t mask) { m_provider->SetFilter(mask); }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        // Positions start at 0 and end at Count - 1. The count is taken once, before the items are
        // read.
        const int32_t count = m_provider->Count();
        for (int32_t i = 0; i < count; ++i) keys.push_back(m_provider->Item(i));
        return keys;
    }

    com::Ptr<Panelkit::CPopulateQuorvaneObjects> m_provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
};
}  // namespace

TEST_F(ServerObjectsTest, top_level_is_the_four_roots_in_fixed_order_whatever_the_filter) {
    const std::vector<std::string> roots{site::Channels, site::Folders, site::Templates, site::Resources};
    Open(site::Root);
    EXPECT_EQ(Keys(), roots);
    Filter(ox::ntPage);
    // The same setter narrows the children of News in a later test, so an unchanged list here
    // shows that the top level passes the filter by.
    EXPECT_EQ(Keys(), roots);
}

TEST_F(ServerObjectsTest, top_level_list_is_built_once_and_survives_clear_tree_collection) {
    Open(site::Root);
    EXPECT_EQ(m_provider->Count(), 4);
    EXPECT_EQ(m_provider->Count(), 4);
    EXPECT_FALSE(m_provider->ClearTreeCollection());
    EXPECT_EQ(m_provider->Count(), 4);
    // One lookup for each of the four roots. A list rebuilt by the second Count or after
    // ClearTreeCollection would bring this to 8 or more.
    EXPECT_EQ(Calls(Operation::WellKnownGuid), 4);
}

TEST_F(ServerObjectsTest, a_failing_root_lookup_keeps_no_partial_top_level_list) {
    Open(site::Root);
    // The second lookup fails, so one root has already been found when the error comes.
    m_content->Faults().FailCall("WellKnownGuid", 2, -2147220000, "The server went away.");
    EXPECT_THROW(m_provider->Count(), com::Error);
    // The last option written is "False", so compact representation is ended on the error path as
    // well.
    EXPECT_EQ(m_content->OptionLog().back(), std::make_pair(std::string("CompactRepresentation"), std::string("False")));
    m_content->Faults().Clear();
    // The provider starts again from the first root. A list kept from the failed call would be
    // short or hold a root twice.
    EXPECT_EQ(Keys(), (std::vector<std::string>{site::Channels, site::Folders, site::Templates, site::Resources}));
}

TEST_F(ServerObjectsTest, children_come_in_server_order_and_the_filter_applies_below_the_top) {
    Open(site::News);
    EXPECT_EQ(Keys(), (std::vector<std::string>{site::Story, site::Hidden, site::Invisible, site::Sports}));
    Filter(ox::ntChannel);
    EXPECT_EQ(Keys(), std::vector<std::string>{site::Sports});
    // The channel filter set above stays in force when the container changes.
    Open(site::Channels);
    EXPECT_EQ(Keys(), std::vector<std::string>{site::News});
}

TEST_F(ServerObjectsTest, filter_0_lists_every_child_whatever_filter_another_caller_left_on_the_shared_children) {
    Open(site::News);
    // The server hands out the same children collection to its callers, so this filter is still on
    // it when the provider lists News. Filter 0 must therefore be set like the others and not be
    // taken as nothing to do.
    Server()->GetNodeByGuid(site::News, true)->Children()->SetTypeFilter(ox::ntChannel);  // another view
    EXPECT_EQ(Keys(), (std::vector<std::string>{site::Story, site::Hidden, site::Invisible, site::Sports}));
}

TEST_F(ServerObjectsTest, the_parent_test_puts_back_the_filter_it_found) {
    const com::Ptr<ox::NodeCollection> children = Server()->GetNodeByGuid(site::News, true)->Children();
    // Two starting values are needed: with 0 alone, a test that simply reset the filter to 0 would
    // also pass.
    for (const int32_t found : {int32_t{0}, int32_t{ox::ntPage}}) {
        children->SetTypeFilter(found);
        m_provider->IsParentNode(site::News);
        EXPECT_EQ(children->TypeFilter(), found);
    }
}

TEST_F(ServerObjectsTest, the_largest_position_fails_cleanly) {
    Open(site::Root);
    EXPECT_EQ(m_provider->Count(), 4);
    try {
        // The position is 2147483647, and adding one to it would overflow int32_t. The provider
        // has to refuse it with InvalidArgument before such a sum is made.
        m_provider->Item(std::numeric_limits<int32_t>::max());
        FAIL() << "no error";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::InvalidArgument);
    }
}

TEST_F(ServerObjectsTest, leaves_and_containers_follow_the_node_type) {
    struct Case {
        std::string key;
        bool leaf;
    };
    const std::vector<Case> cases{{site::Story, true},     {site::Page, true},     {site::Logo, true},
                                  {site::Article, true},   {site::News, false},    {site::Folders, false},
                                  {site::Templates, false}, {site::Loose, false},  {site::Root, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_provider->IsLeafNode(c.key), c.leaf) << c.key;
        // The two answers are exact opposites for each key, including the loose item and the
        // server root, which are containers.
        EXPECT_EQ(m_provider->IsContainer(c.key), !c.leaf) << c.key;
    }
}

TEST_F(ServerObjectsTest, usable_nodes_have_flag_4_and_not_flag_128) {
    EXPECT_TRUE(m_provider->IsValidToUseNode(site::Story));
    // This node and the next are still listed among the children of News, so being unusable does
    // not remove a node from the list.
    EXPECT_FALSE(m_provider->IsValidToUseNode(site::Hidden));
    EXPECT_FALSE(m_provider->IsValidToUseNode(site::Invisible));
}

TEST_F(ServerObjectsTest, parent_test_counts_own_type_and_item_type_and_ignores_the_widget_filter) {
    // The folder filter is there to be ignored: News is a parent all the same, through children of
    // other types.
    Filter(ox::ntFolder);
    EXPECT_TRUE(m_provider->IsParentNode(site::News));
    EXPECT_TRUE(m_provider->IsParentNode(site::Channels));
    EXPECT_TRUE(m_provider->IsParentNode(site::Templates));
    // Sports is itself a channel, as the filtered list of News shows, so being a container is not
    // enough to be a parent.
    EXPECT_FALSE(m_provider->IsParentNode(site::Sports));
    EXPECT_FALSE(m_provider->IsParentNode(site::Story));
}

TEST_F(ServerObjectsTest, parent_test_refreshes_and_fetches_again_outside_compact_representation) {
    m_provider->IsParentNode(site::News);
    EXPECT_EQ(Calls(Operation::GetNodeByGuid), 2);
    EXPECT_EQ(Calls(Operation::Refresh), 1);
    const std::vector<std::pair<std::string, std::string>> compactOnce{{"CompactRepresentation", "True"},
                                                                       {"CompactRepresentation", "False"}};
    // Two fetches but only one on and off pair: one of them runs in compact representation and the
    // other outside it.
    EXPECT_EQ(m_content->OptionLog(), compactOnce);
}

TEST_F(ServerObjectsTest, set_container_key_contacts_the_server_only_to_refresh) {
    Open(site::News);
    EXPECT_EQ(Calls(Operation::GetNodeByGuid), 0);
    // A variable and not a literal, so that the test can check below that the call leaves it true.
    bool refresh = true;
    m_provider->SetContainerKey(site::Channels, refresh);
    EXPECT_TRUE(refresh);
    EXPECT_EQ(Calls(Operation::Refresh), 1);
    EXPECT_EQ(m_provider->ContainerKey(), site::Channels);
}

TEST_F(ServerObjectsTest, every_fetch_switches_compact_representation_on_and_off) {
    Open(site::News);
    Keys();
    const auto& log = m_content->OptionLog();
    // Two entries for each fetch. With the order checked below, True at even and False at odd
    // positions, this shows that the switches are never nested or left open.
    EXPECT_EQ(static_cast<int64_t>(log.size()), 2 * Calls(Operation::GetNodeByGuid));
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i], std::make_pair(std::string("CompactRepresentation"), std::string(i % 2 ? "False" : "True")));
}

TEST_F(ServerObjectsTest, stored_values_and_no_enumerator) {
    m_provider->SetNodeSelectedKey(site::Story);
    EXPECT_EQ(m_provider->NodeSelectedKey(), site::Story);
    EXPECT_FALSE(m_provider->NewEnum());
    EXPECT_EQ(m_provider->ContainerKey(), "");
}

TEST_F(ServerObjectsTest, a_node_the_server_does_not_know_fails_with_the_server_error) {
    // Opening an unknown key succeeds, since without a refresh the server is not asked. The error
    // comes with the first Count.
    Open("{00000000-0000-0000-0000-000000009999}");
    try {
        m_provider->Count();
        FAIL() << "Count of an unknown container succeeded";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::ObjectErrorBase + 0x200);
    }
}

}  // namespace providers_test
