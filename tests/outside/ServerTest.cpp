/*
 * Exercises the content server through its interfaces: node identity, caching, read-ahead, session
 * options, filters, queries and planned faults. The tests fetch nodes through the server and
 * session, while imports, renames, dropped caches and faults go through the ContentServer that
 * owns the site. Its call counts tell whether an answer came from memory or from the database. The
 * counts add up over the life of a site, so a test either takes one just before the step it checks
 * and compares afterwards, or clears them first.
 */
#include "SampleSite.h"

#include "interfaces/NodeTypeMask.h"
#include "interfaces/ResourceNode.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"
#include "interfaces/TemplateNode.h"

#include "server/ServerErrors.h"

#include "com/Dispatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace outside {
namespace {

// gtest builds a new fixture for each test, so a rename, filter or fault in one test cannot reach
// the next. m_site must stay the first member: members are initialised in declaration order, and
// the other two are obtained from it. They are destroyed in reverse, so both pointers are released
// before the site.
class ServerTest : public ::testing::Test {
protected:
    std::unique_ptr<ContentServer> m_site = test::OpenSampleSite();
    com::Ptr<ox::Server> m_server = m_site->Server();
    com::Ptr<ox::Session> m_session = m_site->Session();

    // Walks the path from the root on each call, which fetches nodes and adds to the call counts.
    // Tests that compare counts therefore look their nodes up before taking the first count.
    com::Ptr<ox::Node> At(const std::string& path) { return m_server->GetNodeByGuid(test::GuidAt(*m_server, path), true); }
    int64_t Calls(const char* op) const { return m_site->Calls().Count(op); }
};


// The two fetches differ in their second argument and must still give one object. A filter set
// through one pointer is then seen through the other, so code that changes it for a moment has to
// restore it.
TEST_F(ServerTest, one_node_object_per_guid_and_one_children_collection_keeping_its_filter) {
    const std::string news = test::GuidAt(*m_server, "Channels/News");
    auto first = m_server->GetNodeByGuid(news, false);
    auto again = m_server->GetNodeByGuid(news, true);
    EXPECT_TRUE(first.SameObject(again));
    first->Children()->SetTypeFilter(ox::ntChannel);
    EXPECT_TRUE(first->Children().SameObject(again->Children()));
    EXPECT_EQ(again->Children()->TypeFilter(), ox::ntChannel);
    EXPECT_EQ(again->Children()->Count(), 1) << "only the sub-channel passes the filter";
}

TEST_F(ServerTest, the_server_is_the_root_node_and_fetching_its_guid_gives_the_server_itself) {
    auto root = com::Query<ox::Node>(m_server);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Type(), ox::ntServerRoot);
    // The comparison is between a Node pointer and a Server pointer, so identity has to hold
    // across two interfaces of the same object.
    EXPECT_TRUE(m_server->GetNodeByGuid(root->Guid(), false).SameObject(m_server));
    EXPECT_EQ(com::GetProperty(m_server, "Name").ToString(), "Quorvane Sample Server");
    // The same fetch made late bound, by method name: the GUID and the flag are passed as generic
    // values, and the result must convert back to a node.
    EXPECT_EQ(com::CallMethod(m_server, "GetNodeByGuid", {root->Guid(), true}).ToObject<ox::Node>()->Guid(), root->Guid());
}

TEST_F(ServerTest, unknown_guid_fails_with_a_server_error_whose_record_the_session_finds) {
    const com::Error error = ::test::ErrorOf([&] { m_server->GetNodeByGuid("{00000000-0000-0000-0000-000000000001}", false); });
    EXPECT_EQ(error.Number(), server_err::NodeNotFound);
    EXPECT_EQ(error.Description(), "The node {00000000-0000-0000-0000-000000000001} does not exist on the server.");
    // The description is the lookup key, so the text must be handed over just as the error carried
    // it. A text that belongs to no failure gives an empty pointer, not an error.
    auto record = m_session->GetErrorInfo(error.Description());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Number(), error.Number());
    EXPECT_EQ(record->SourceText2(), "GetNodeByGuid");
    EXPECT_EQ(record->ExtraInfo(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_FALSE(m_session->GetErrorInfo("some other failure"));
}

TEST_F(ServerTest, refresh_true_makes_the_next_reads_of_that_node_come_from_the_database) {
    auto news = At("Channels/News");
    // Brings the child list into memory, so that the counts taken next are a baseline from which
    // repeated reads must not move.
    news->Children()->Count();
    const int64_t nodeReads = Calls("NodeRead"), childReads = Calls("ChildrenRead");
    news->Name();
    news->Children()->Count();
    EXPECT_EQ(Calls("NodeRead"), nodeReads);
    EXPECT_EQ(Calls("ChildrenRead"), childReads);
    news->Status()->Refresh(false);
    news->Name();
    EXPECT_EQ(Calls("NodeRead"), nodeReads) << "Refresh(False) changes nothing";
    news->Status()->Refresh(true);
    news->Name();
    news->Children()->Count();
    // One refresh covers both the node's row and its child list, and costs one database read of
    // each kind once they are asked for again.
    EXPECT_EQ(Calls("NodeRead"), nodeReads + 1);
    EXPECT_EQ(Calls("ChildrenRead"), childReads + 1);
}

// A host may keep node objects across a dropped cache, and the fetches after it make new ones for
// the same GUIDs: a write through the server reaches every one of them, old and new.
TEST_F(ServerTest, a_write_reaches_node_objects_kept_from_before_a_dropped_cache) {
    const std::string guid = test::GuidAt(*m_server, "Channels/News/Quarterly Results");
    auto first = m_server->GetNodeByGuid(guid, true);
    m_site->DropCache();
    auto second = m_server->GetNodeByGuid(guid, true);
    m_site->DropCache();
    auto third = m_server->GetNodeByGuid(guid, true);
    // first is still held, so its address cannot have been reused, and the inequality proves that
    // the third fetch made a separate object.
    ASSERT_NE(first.Get(), third.Get());
    // Reading the old name through all three objects first means that any text they hold is stale
    // after the rename; the second loop then fails if the write misses one of them.
    for (const auto& node : {first, second, third}) EXPECT_EQ(node->Name(), "Quarterly Results");
    m_site->Rename(guid, "Renamed");
    for (const auto& node : {first, second, third}) EXPECT_EQ(node->Name(), "Renamed");
}

// Reading a collection's items reads the children's rows in one go; what follows comes from
// memory until a write, which the next fetch then sees.
TEST_F(ServerTest, enumerated_children_come_from_one_read_and_writes_are_seen_after_it) {
    const std::string news = test::GuidAt(*m_server, "Channels/News");
    // Added before the list is read, so the enumeration below meets it while it has no children.
    // That makes it possible to check later that a first child is noticed.
    const std::string empty = m_site->CreateNode(news, "Empty", ox::ntChannel);
    auto children = m_server->GetNodeByGuid(news, true)->Children();
    std::vector<std::string> guids;
    for (int32_t i = 0, count = children->Count(); i < count; ++i) guids.push_back(children->ItemGuid(i));
    ASSERT_GE(guids.size(), 3u);
    // Taken after the enumeration, so the rows are already in memory and the fetches below must
    // add nothing. That includes the zero child count: a node known to be childless needs no list
    // read.
    const int64_t nodeReads = Calls("NodeRead"), childReads = Calls("ChildrenRead");
    EXPECT_EQ(m_server->GetNodeByGuid(guids[0], true)->Name(), "Quarterly Results");
    EXPECT_EQ(m_server->GetNodeByGuid(guids[0], true)->Children()->Count(), 0);
    EXPECT_EQ(Calls("NodeRead"), nodeReads);
    EXPECT_EQ(Calls("ChildrenRead"), childReads);

    // This child was read ahead under its old name, so the new one can only appear if the write
    // displaces the row held in memory.
    m_site->Rename(guids[1], "Renamed meanwhile");
    EXPECT_EQ(m_server->GetNodeByGuid(guids[1], true)->Name(), "Renamed meanwhile");
    m_site->CreateNode(empty, "Now a child", ox::ntChannel);
    EXPECT_EQ(m_server->GetNodeByGuid(empty, true)->Children()->Count(), 1) << "read ahead as childless before";
}

// Which children read ahead have children of their own is settled for the whole list: here
// the list's GUIDs interleave with another parent's and come in another order than the list.
TEST(ReadAheadTest, children_read_ahead_know_which_of_them_have_children) {
    auto site = ContentServer::OpenInMemory();
    // The list order is 40, 20, 50, 10, 30, while sorted by GUID it is 10, 20, 30, 40, 50, with
    // Q's GUID ending in 25 falling between 20 and 30. Matching parents to children by position
    // alone would mark the wrong nodes.
    site->ImportSiteText(R"({"server": {"guid": "{00000000-0000-0000-0000-000000000000}", "name": "S"}, "nodes": [
        {"guid": "{00000000-0000-0000-0000-000000000100}", "name": "P", "type": "Channel", "children": [
          {"guid": "{00000000-0000-0000-0000-000000000040}", "name": "c40", "type": "Channel",
           "children": [{"guid": "{00000000-0000-0000-0000-000000000041}", "name": "g", "type": "Posting"}]},
          {"guid": "{00000000-0000-0000-0000-000000000020}", "name": "c20", "type": "Posting"},
          {"guid": "{00000000-0000-0000-0000-000000000050}", "name": "c50", "type": "Posting"},
          {"guid": "{00000000-0000-0000-0000-000000000010}", "name": "c10", "type": "Channel",
           "children": [{"guid": "{00000000-0000-0000-0000-000000000011}", "name": "g", "type": "Posting"}]},
          {"guid": "{00000000-0000-0000-0000-000000000030}", "name": "c30", "type": "Channel"}]},
        {"guid": "{00000000-0000-0000-0000-000000000025}", "name": "Q", "type": "Channel",
         "children": [{"guid": "{00000000-0000-0000-0000-000000000026}", "name": "q", "type": "Posting"}]}]})",
                         "interleaved.json");
    auto server = site->Server();
    auto children = server->GetNodeByGuid("{00000000-0000-0000-0000-000000000100}", true)->Children();
    std::vector<std::string> guids;
    for (int32_t i = 0, count = children->Count(); i < count; ++i) guids.push_back(children->ItemGuid(i));
    // The number serves twice, as the child count and as the list reads expected. That works
    // because a parent in this list has exactly one child: c40 gives one child for one read, c30
    // gives none for none. Giving a node a second child would need a separate column.
    const std::vector<std::pair<std::string, int32_t>> expected{{"c40", 1}, {"c20", 0}, {"c50", 0}, {"c10", 1}, {"c30", 0}};
    ASSERT_EQ(guids.size(), expected.size());
    for (std::size_t i = 0; i < guids.size(); ++i) {
        auto node = server->GetNodeByGuid(guids[i], true);
        // Taken anew for each child, so a list read is charged to the node that caused it and not
        // hidden in a sum.
        const int64_t reads = site->Calls().Count("ChildrenRead");
        EXPECT_EQ(node->Name(), expected[i].first);
        EXPECT_EQ(node->Children()->Count(), expected[i].second) << expected[i].first;
        EXPECT_EQ(site->Calls().Count("ChildrenRead") - reads, expected[i].second)
            << expected[i].first << ": only a child with children has its list read";
    }
}

// Rows read ahead keep their texts in shared blocks: rows longer than a quarter block, and longer
// than a block, lie elsewhere, and the short rows around them must stay as they were.
TEST(ReadAheadTest, children_read_ahead_give_back_every_text_exactly_long_ones_included) {
    // name, scope (empty texts among them: they take no room)
    const std::vector<std::pair<std::string, std::string>> rows{
        {"a", ""}, {std::string(20'000, 'n'), "long"}, {"b", ""}, {std::string(70'000, 'm') + "\xC3\xA9", "x"}, {"c", ""}};
    std::string site = R"({"server": {"guid": "{00000000-0000-0000-0000-000000000000}", "name": "S"}, "nodes": [
        {"guid": "{00000000-0000-0000-0000-000000000100}", "name": "P", "type": "Channel", "children": [)";
    // The fixed part of the last GUID group has eleven digits and the row number adds the twelfth,
    // giving endings 101 to 105. A tenth row would make the GUID one digit too long.
    for (std::size_t i = 0; i < rows.size(); ++i)
        site += std::string(i ? "," : "") + R"({"guid": "{00000000-0000-0000-0000-00000000010)" + std::to_string(i + 1) +
                R"(}", "name": ")" + rows[i].first + R"(", "type": "Posting", "scope": ")" + rows[i].second + R"("})";
    site += "]}]}";
    auto content = ContentServer::OpenInMemory();
    content->ImportSiteText(site, "long.json");
    auto server = content->Server();
    const std::string parent = "{00000000-0000-0000-0000-000000000100}";
    auto children = server->GetNodeByGuid(parent, true)->Children();
    std::vector<std::string> guids;
    for (int32_t i = 0, count = children->Count(); i < count; ++i) guids.push_back(children->ItemGuid(i));
    ASSERT_EQ(guids.size(), rows.size());
    // Counted once the enumeration is done, so the loop below must be served wholly from the rows
    // read ahead.
    const int64_t reads = content->Calls().Count("NodeRead");
    // The name at index 3 is 70,002 bytes long: 70,000 letters and one character that takes two
    // bytes in UTF-8. A length counted in characters would cut it short. The one-letter names
    // beside the long ones would show text written over a neighbour, and the empty scopes must
    // come back empty.
    for (std::size_t i = 0; i < guids.size(); ++i) {
        auto node = server->GetNodeByGuid(guids[i], true);
        EXPECT_EQ(node->Guid(), guids[i]);
        EXPECT_EQ(node->Name(), rows[i].first) << i;
        EXPECT_EQ(node->ParentGuid(), parent) << i;
        EXPECT_EQ(node->ScopeText(), rows[i].second) << i;
    }
    EXPECT_EQ(content->Calls().Count("NodeRead"), reads) << "every row came from the read ahead";
}

// A database file is read in one snapshot from the enumeration on: another program's write
// waits until the host ends the reads, and the next fresh read sees it.
TEST(FileServerTest, another_programs_write_waits_for_the_read_snapshot_and_is_seen_after_it) {
    // Declared first and so destroyed last, after the site whose database file lies inside it.
    const ::test::TempFolder folder;
    const auto file = folder.Path() / "site.db";
    auto site = ContentServer::OpenFile(file);
    site->ImportSite(test::SamplesDir() / "site.json");
    auto server = site->Server();
    auto children = server->GetNodeByGuid(test::GuidAt(*server, "Channels/News"), true)->Children();
    ASSERT_GT(children->Count(), 0);
    const std::string first = children->ItemGuid(0);
    auto node = server->GetNodeByGuid(first, true);
    ASSERT_EQ(node->Name(), "Quarterly Results");

    // A second SQLite connection plays the other program. Writing through it bypasses the
    // ContentServer, which therefore gets no notice of the change, unlike with Rename.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* rename = nullptr;
    sqlite3_prepare_v2(other, "UPDATE nodes SET name = 'Renamed elsewhere' WHERE guid = ?1", -1, &rename, nullptr);
    sqlite3_bind_text(rename, 1, first.c_str(), -1, SQLITE_TRANSIENT);
    // No busy timeout is set on this connection, so the step returns at once instead of waiting
    // for the lock.
    EXPECT_EQ(sqlite3_step(rename), SQLITE_BUSY) << "the snapshot holds";
    // The statement has to be reset before it can be stepped again; the GUID bound to it survives
    // the reset.
    sqlite3_reset(rename);
    // The refresh forces a new read, but that read still falls inside the snapshot and finds the
    // old name.
    node->Status()->Refresh(true);
    EXPECT_EQ(node->Name(), "Quarterly Results");

    // Ending the reads lets the write through but does not touch what the node already holds in
    // memory. Seeing the new name takes both steps: the end of the snapshot and then a refresh.
    site->EndReads();
    EXPECT_EQ(sqlite3_step(rename), SQLITE_DONE);
    // SQLite refuses to close a connection that still has unfinalized statements, so the order of
    // these two calls matters.
    sqlite3_finalize(rename);
    sqlite3_close(other);
    EXPECT_EQ(node->Name(), "Quarterly Results") << "until refreshed";
    node->Status()->Refresh(true);
    EXPECT_EQ(node->Name(), "Renamed elsewhere");
}

TEST_F(ServerTest, compact_fetches_read_the_row_only_and_options_are_recorded) {
    const std::string press = test::GuidAt(*m_server, "Channels/Press Releases");
    const std::string news = test::GuidAt(*m_server, "Channels/News");
    // The lookups above have already fetched both nodes. Without this the next fetch could be
    // answered from memory, and the detail count would say nothing about compact mode.
    m_site->DropCache();
    m_session->SetProperty("CompactRepresentation", "True");
    const int64_t details = Calls("DetailRead");
    auto compact = m_server->GetNodeByGuid(press, false);
    EXPECT_EQ(Calls("DetailRead"), details);
    // IndexOf, Item and Value together cost one detail read: the first of them loads the
    // properties and the rest use them.
    EXPECT_EQ(compact->Properties()->Item(compact->Properties()->IndexOf("_IsImportant"))->Value(), "FALSE");
    EXPECT_EQ(Calls("DetailRead"), details + 1) << "properties follow when first asked for";
    m_session->SetProperty("CompactRepresentation", "False");
    // Clears the session's options but not the option log, which below still holds three entries:
    // CompactRepresentation set to True, then to False, then the option set after the clear.
    m_session->ClearProperties();
    m_session->SetProperty("GetAdditionalChildrenOfNode", "quorvane://sample-server {X} True");
    m_server->GetNodeByGuid(news, false);
    EXPECT_EQ(Calls("DetailRead"), details + 2) << "a full fetch reads the details with the node";
    const auto& log = m_site->OptionLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], std::make_pair(std::string("CompactRepresentation"), std::string("True")));
    EXPECT_EQ(log[2].first, "GetAdditionalChildrenOfNode");
    EXPECT_EQ(Calls("ClearProperties"), 1);
    EXPECT_EQ(Calls("GetNodeByGuid.Compact"), 1) << "fetches of each kind are counted";
}

// The log keeps the newest 2048 options set, in order, across its wrap: runs of one name that do
// not line up with the log's length, a cleared session in between, values that repeat and not.
TEST_F(ServerTest, the_option_log_keeps_the_newest_options_in_order_across_its_wrap) {
    std::vector<std::pair<std::string, std::string>> set;
    for (int i = 0; i < 5000; ++i) {
        // The clear falls inside the stretch that is kept at the end, so it would show if clearing
        // the session dropped entries or left a gap.
        if (i == 3001) m_session->ClearProperties();
        // The name changes every 700 entries, going through A, B and C. As 2048 is no multiple of
        // 700, the runs are cut at different places each time the log wraps.
        const std::string name = std::string(1, static_cast<char>('A' + (i / 700) % 3)) + "Option";
        // Every fifth value is unique, such as v3000, and pins its entry to one place in the
        // order. Those between repeat True and False, which alone could not reveal a shift by two.
        const std::string value = i % 5 == 0 ? "v" + std::to_string(i) : (i % 2 ? "True" : "False");
        m_session->SetProperty(name, value);
        set.emplace_back(name, value);
    }
    // These are entries 2952 to 4999. With 5000 set in all, the log has gone past its length twice
    // by then.
    const std::vector<std::pair<std::string, std::string>> newest(set.end() - 2048, set.end());
    EXPECT_EQ(m_site->OptionLog(), newest);
}

TEST_F(ServerTest, compact_representation_is_on_for_true_in_any_case_and_for_nothing_else) {
    const std::string press = test::GuidAt(*m_server, "Channels/Press Releases");
    // Bytes that differ from a letter of "True" only in the high bit or the case bit's neighbours
    // must not pass for it.
    const std::pair<std::string, bool> cases[] = {
        {"True", true},     {"TRUE", true},      {"tRuE", true},  {"False", false},
        {"Tru", false},     {"Truee", false},    {"", false},     {"Trve", false},
        {"\xD4rue", false}, {"Tr\xD5" "e", false}, {"\x14rue", false}, {std::string("True\0", 5), false},
    };
    // T is 0x54: 0xD4 differs from it only in the high bit and 0x14 only in bit 0x40, so a
    // comparison that masks more than the case bit 0x20 would accept them. The last value is five
    // bytes long with a zero at the end, which must count as part of the text.
    for (const auto& [value, compact] : cases) {
        m_session->SetProperty("CompactRepresentation", value);
        // This counter follows calls and not database reads, so it moves even though the same node
        // is fetched over and over.
        const int64_t compactFetches = Calls("GetNodeByGuid.Compact");
        m_server->GetNodeByGuid(press, false);
        EXPECT_EQ(Calls("GetNodeByGuid.Compact") - compactFetches, compact ? 1 : 0) << value.size() << " bytes: " << value;
    }
}

TEST_F(ServerTest, type_filter_keeps_children_whose_type_lies_inside_the_mask_in_server_order) {
    auto site = At("Folders/Public Site")->Children();
    site->SetTypeFilter(ox::ntFolder);
    ASSERT_EQ(site->Count(), 1);
    EXPECT_EQ(m_server->GetNodeByGuid(site->ItemGuid(0), true)->Name(), "Legal");
    // A new filter takes effect on the collection already held; it need not be fetched again.
    site->SetTypeFilter(ox::ntFolder | ox::ntPage);
    EXPECT_EQ(site->Count(), 8);
    EXPECT_EQ(m_server->GetNodeByGuid(site->ItemGuid(0), true)->Name(), "Home");
    auto news = At("Channels/News")->Children();
    news->SetTypeFilter(ox::ntPosting);
    EXPECT_EQ(news->Count(), 8) << "a posting's two type bits both lie in the mask";
    // News has nine children without a filter, so position 8 exists in the full list. The check
    // has to use the eight that pass the filter, whose positions run from 0 to 7.
    const com::Error outside = ::test::ErrorOf([&] { news->ItemGuid(8); });
    EXPECT_EQ(outside.Number(), com::err::SubscriptOutOfRange);
    EXPECT_EQ(outside.Description(),
              "Child 8 of \"News\" (" + At("Channels/News")->Guid() + ") is out of range (8 children).");
}

TEST_F(ServerTest, node_fields_come_from_the_site) {
    auto posting = At("Channels/News/Quarterly Results");
    EXPECT_EQ(posting->Type(), ox::ntPosting);
    EXPECT_EQ(posting->ParentGuid(), test::GuidAt(*m_server, "Channels/News"));
    EXPECT_EQ(posting->ApprovalStatus(), 1);
    EXPECT_NE(posting->LastModified(), ox::Node::NoDate);
    // As a signed number, -1 has all bits of the mask set, and the 0 expected for Archive has
    // none.
    EXPECT_EQ(posting->Rights()->Mask(), -1);
    EXPECT_EQ(At("Channels/Archive")->Rights()->Mask(), 0);
    EXPECT_EQ(At("Channels/Hidden Drafts")->Status()->Flags(), 132);
    EXPECT_EQ(At("Channels")->LastModified().Parts(), (com::DateParts{2025, 2, 2, 9, 7, 0}));
    EXPECT_EQ(At("User Roles")->LastModified() == ox::Node::NoDate, false);
}

TEST_F(ServerTest, resources_and_templates_answer_their_own_faces_and_others_do_not) {
    auto logo = At("Resources/Images/Logo");
    auto resource = com::Query<ox::ResourceNode>(logo);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->Contents()->ItemByName("_Content")->MimeType(), "image/png");
    // The broken upload still answers as a resource and has a contents collection. Just the named
    // item is missing, and that comes back as an empty pointer, not an error.
    EXPECT_FALSE(com::Query<ox::ResourceNode>(At("Resources/Documents/Broken Upload"))->Contents()->ItemByName("_Content"));
    // Query gives an empty pointer when the object lacks the interface, so callers can use it to
    // tell kinds of node apart.
    EXPECT_FALSE(com::Query<ox::TemplateNode>(logo));
    auto article = com::Query<ox::TemplateNode>(At("Templates/Web Templates/Article Layout"));
    ASSERT_TRUE(article);
    EXPECT_EQ(article->MimeType(), "text/html");
    EXPECT_FALSE(com::Query<ox::TemplateNode>(At("Channels")));
}

TEST_F(ServerTest, shortcuts_to_node_query_gives_the_shortcuts_in_order) {
    m_server->SetQuery("ShortcutsToNode");
    // The query takes its input from a named parameter, so the order is SetQuery,
    // SetQueryParameter, then RunQuery.
    m_server->SetQueryParameter("GuidOfNode", test::GuidAt(*m_server, "Channels/News/Quarterly Results"), true);
    auto shortcuts = m_server->RunQuery();
    ASSERT_EQ(shortcuts->Count(), 3);
    EXPECT_EQ(m_server->GetNodeByGuid(shortcuts->Item(2), true)->Name(), "Quarterly Results (investors)");
    // Setting the parameter again replaces its value while the chosen query stays in force. A node
    // without shortcuts gives an empty collection.
    m_server->SetQueryParameter("GuidOfNode", test::GuidAt(*m_server, "Channels/News/Product Launch"), true);
    EXPECT_EQ(m_server->RunQuery()->Count(), 0);
    // An unknown query name is refused when it is set, before anything is run.
    EXPECT_EQ(::test::ErrorOf([&] { m_server->SetQuery("AllNodes"); }).Number(), server_err::BadQuery);
}

TEST(ServerLifetime, releasing_the_server_releases_every_node_it_handed_out) {
    // The count covers the whole process, so the test compares with a baseline and does not expect
    // zero.
    const int64_t before = com::Unknown::LiveObjects();
    {
        auto site = test::OpenSampleSite();
        auto news = site->Server()->GetNodeByGuid(test::GuidAt(*site->Server(), "Channels/News"), true);
        // Asking for the children and the status brings the node's helper objects into being. If
        // they and the node kept each other alive in a cycle, the count would stay above the
        // baseline after the block.
        news->Children()->Count();
        news->Status()->Refresh(true);
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

TEST_F(ServerTest, user_nodes_by_guid_and_an_unknown_one_fails) {
    auto users = ContentServer::OpenInMemory();
    users->ImportSiteText(R"({"server": {"guid": "{10000000-0000-0000-0000-000000000000}", "name": "S"},
        "users": [{"guid": "{10000000-0000-0000-0000-000000000001}", "accountPath": "WinNT://Q/jsmith", "isGroup": false}]})",
                          "users.json");
    auto user = users->Server()->GetUserNodeByGuid("{10000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(user->AccountPath(), "WinNT://Q/jsmith");
    EXPECT_FALSE(user->IsGroup());
    // This asks the fixture's sample server, not the users site built above.
    EXPECT_EQ(::test::ErrorOf([&] { m_server->GetUserNodeByGuid("{00000000-0000-0000-0000-000000000002}"); }).Number(),
              server_err::UserNotFound);
}

TEST_F(ServerTest, fault_plan_fails_exactly_the_planned_calls_as_the_server_would) {
    const std::string news = test::GuidAt(*m_server, "Channels/News");
    // Drops the fetches made by the lookup, so that the totals checked at the end cover this
    // test's own calls.
    m_site->Calls().Clear();
    // The plan hits one call: the first two fetches pass, the third fails and the fourth passes
    // again.
    m_site->Faults().FailCall("GetNodeByGuid", 3, -2147217900, "Planned: the server is busy.");
    m_server->GetNodeByGuid(news, true);
    m_server->GetNodeByGuid(news, true);
    const com::Error third = ::test::ErrorOf([&] { m_server->GetNodeByGuid(news, true); });
    EXPECT_EQ(third.Number(), -2147217900);
    EXPECT_EQ(third.Description(), "Planned: the server is busy.");
    EXPECT_EQ(third.Source(), "OXInterfaces");
    auto record = m_session->GetErrorInfo("Planned: the server is busy.");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SourceText2(), "GetNodeByGuid");
    EXPECT_EQ(record->SourceNumber(), 3);
    EXPECT_NO_THROW(m_server->GetNodeByGuid(news, true));

    m_site->Faults().FailEvery("Children.Count", 7, "Planned: no children today.");
    auto children = m_server->GetNodeByGuid(news, true)->Children();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(::test::ErrorOf([&] { children->Count(); }).Number(), 7);
    EXPECT_EQ(m_site->Calls().Count("Children.Count"), 3);
    // Failed calls are counted as well: two good fetches, the planned failure, the one after it
    // and the one that got the children make five.
    EXPECT_EQ(m_site->Calls().Count("GetNodeByGuid"), 5);
    m_site->Faults().Clear();
    EXPECT_EQ(children->Count(), 9);
    // A name the server does not know is refused when the fault is planned, so a mistyped plan
    // cannot sit there without effect.
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Faults().FailEvery("NoSuchCall", 1, "x"); }).Number(), com::err::InvalidArgument);
}

TEST_F(ServerTest, fault_plan_fails_member_reads_database_reads_and_the_n_th_call_of_anything) {
    const std::string news = test::GuidAt(*m_server, "Channels/News");
    const com::Ptr<ox::Node> node = m_server->GetNodeByGuid(news, true);
    // Finding News has already read at least two names, yet the second read from here on is the
    // one that fails. The position is thus counted from the moment of planning.
    m_site->Faults().FailCall("Node.Name", 2, 11, "Planned: no name.");
    m_site->Faults().FailEvery("NodeStatus.Flags", 12, "Planned: no flags.");
    EXPECT_EQ(node->Name(), "News");
    EXPECT_EQ(::test::ErrorOf([&] { node->Name(); }).Number(), 11);
    EXPECT_EQ(node->Name(), "News");
    // Status itself still answers; the fault is tied to the Flags read on the object it returns.
    EXPECT_EQ(::test::ErrorOf([&] { node->Status()->Flags(); }).Number(), 12);
    auto record = m_session->GetErrorInfo("Planned: no flags.");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SourceText2(), "NodeStatus.Flags");
    m_site->Faults().Clear();

    // This fault sits below the interfaces, in the database read, and still reaches the caller as
    // an error from Count.
    m_site->Faults().FailEvery("ChildrenRead", 13, "Planned: the disk is gone.");
    // Without the refresh, Count could be answered from memory and the planned fault would not be
    // met.
    node->Status()->Refresh(true);
    EXPECT_EQ(::test::ErrorOf([&] { node->Children()->Count(); }).Number(), 13);
    m_site->Faults().Clear();
    m_site->Faults().FailEvery("GetErrorInfo", 14, "Planned: no records.");
    EXPECT_EQ(::test::ErrorOf([&] { m_session->GetErrorInfo("x"); }).Number(), 14);
    m_site->Faults().Clear();

    // Every call counts towards the total, whatever it is: here Node.Type, then Node.Children.
    m_site->Calls().Clear();
    // Takes no call name, so the position counts over calls of different kinds.
    m_site->Faults().FailAnyCall(2, 15, "Planned: the second call.");
    EXPECT_EQ(node->Type(), ox::ntChannel);
    EXPECT_EQ(::test::ErrorOf([&] { node->Children(); }).Number(), 15);
    // The failed call is in the total too. The check stands before the next call, which passes and
    // would make it three.
    EXPECT_EQ(m_site->Calls().Total(), 2);
    EXPECT_NO_THROW(node->Children());
}

}  // namespace
}  // namespace outside
