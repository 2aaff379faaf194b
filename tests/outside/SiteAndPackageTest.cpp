/*
 * Feeds site and package texts, sound and faulty, to the readers of ContentServer and OpenPackage,
 * and checks both the resulting trees and the exact wording of refusals. Small builders make the
 * JSON: Site wraps node text in a complete site, GuidNumber supplies numbered GUIDs and Nested a
 * chain of any depth. Most faults are expected as source name, place, then fault, where the place
 * is a path such as /nodes/0/guid or, for text that does not parse, a line and column. The
 * WriteTest cases start from an opened sample site and check that changes show through node
 * handles taken earlier and that refused changes leave the tree alone.
 */
#include "SampleSite.h"

#include "server/ServerErrors.h"

#include "interfaces/NodeTypeMask.h"
#include "interfaces/ObjectPackage.h"
#include "interfaces/ServerUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>

#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace outside {
namespace {


// A bare member without enclosing braces, so a test can put it before the nodes, as Site does, or
// after them. Its GUID is also the parent expected of the top-level nodes.
constexpr char kServer[] = R"("server": {"guid": "{20000000-0000-0000-0000-000000000000}", "name": "S"})";

// The node text goes into the array unchanged, so callers supply the commas between nodes and may
// pass malformed JSON on purpose.
std::string Site(const std::string& nodes) { return std::string("{") + kServer + R"(, "nodes": [)" + nodes + "]}"; }

// Each text goes to a server of its own, which must refuse it, hold no site afterwards, and still
// accept a sound one.
TEST(SiteImport, a_faulty_site_names_the_place_and_the_fault_and_imports_nothing) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Complete on its own as node 0. Cases that need further members cut off its closing brace
    // with substr, append the members and close the object again.
    const std::string good = R"({"guid": "{20000000-0000-0000-0000-000000000001}", "name": "A", "type": "Channel"})";
    // Places count from zero, so a second node's type is /nodes/1/type. The numeric cases step
    // outside 32 bits on either side: 18446744073709551615 is the largest unsigned 64-bit value,
    // and -2147483649 is one below the smallest signed 32-bit value. Columns count from one:
    // Site(good) is 170 characters long, so the NUL after it stands at column 171. In the
    // unfinished text of 11 characters, column 12 is just past the end.
    const Case cases[] = {
        {Site(good + R"(, {"guid": "{20000000-0000-0000-0000-000000000002}", "name": "B", "type": "Chanel"})"),
         "bad.json: at /nodes/1/type: unknown node type \"Chanel\""},
        {Site(good + R"(, {"guid": "{20000000-0000-0000-0000-000000000001}", "name": "B", "type": "Folder"})"),
         "bad.json: at /nodes/1/guid: the GUID {20000000-0000-0000-0000-000000000001} is used twice"},
        {Site(R"({"guid": "not-a-guid", "name": "B", "type": "Folder"})"), "bad.json: at /nodes/0/guid: \"not-a-guid\" is not a GUID"},
        {Site(R"({"guid": "{20000000-0000-0000-0000-000000000003}", "type": "Folder"})"),
         "bad.json: at /nodes/0: the member \"name\" is missing"},
        {Site(R"({"guid": "{20000000-0000-0000-0000-000000000003}", "name": "P", "type": "Posting", "lastModified": "yesterday"})"),
         "bad.json: at /nodes/0/lastModified: expected a UTC time"},
        {Site(R"({"guid": "{20000000-0000-0000-0000-000000000003}", "name": "P", "type": "Posting", "shortcutTo": "{20000000-0000-0000-0000-0000000000FF}"})"),
         "bad.json: at /nodes/0/shortcutTo: the shortcut names {20000000-0000-0000-0000-0000000000FF}"},
        {Site(good.substr(0, good.size() - 1) + R"(, "wellKnown": 9})"), "bad.json: at /nodes/0/wellKnown: no well-known container kind 9"},
        {Site(good.substr(0, good.size() - 1) + R"(, "children": [{"guid": "{20000000-0000-0000-0000-000000000004}", "name": "X", "type": "Page", "flags": "4"}]})"),
         "bad.json: at /nodes/0/children/0/flags: expected a whole number, found string"},
        {Site(good.substr(0, good.size() - 1) + R"(, "flags": 18446744073709551615})"),
         "bad.json: at /nodes/0/flags: the number 18446744073709551615 is out of the 32-bit range"},
        {Site(good.substr(0, good.size() - 1) + R"(, "rights": -2147483649})"),
         "bad.json: at /nodes/0/rights: the number -2147483649 is out of the 32-bit range"},
        {Site(good.substr(0, good.size() - 1) + R"(, "children": [{"guid": "{20000000-0000-0000-0000-000000000001}", "name": "X", "type": "Page"}]})"),
         "bad.json: at /nodes/0/children/0/guid: the GUID {20000000-0000-0000-0000-000000000001} is used twice"},
        {Site(good.substr(0, good.size() - 1) + R"(, "children": [7]})"), "bad.json: at /nodes/0/children/0: expected an object, found number"},
        {Site(good.substr(0, good.size() - 1) + R"(, "properties": {"a": ["b"]}})"),
         "bad.json: at /nodes/0/properties/a: expected a string, found array"},
        {Site(good.substr(0, good.size() - 1) + R"(, "contents": [{"name": "a"}]})"),
         "bad.json: at /nodes/0/contents/0: the member \"mimeType\" is missing"},
        {std::string(R"({"nodes": [], "users": [{"guid": "{20000000-0000-0000-0000-000000000005}", "accountPath": "x"}]})"),
         "bad.json: at /users/0: the member \"isGroup\" is missing"},
        {R"({"nodes": []})", "bad.json: at the top: the member \"server\" is missing"},
        {Site(good) + std::string("\0{}", 3), "bad.json: at line 1, column 171: a NUL byte is not allowed in the file"},
        {"{\"server\": ", "bad.json: at line 1, column 12: syntax error"},
        {"{\"server\": 1e400}", "bad.json: at line 1, column 12: number overflow parsing '1e400'"},
    };
    // The server is created inside the loop, because after the sound import at the end of a pass
    // it holds a site.
    for (const Case& c : cases) {
        auto server = ContentServer::OpenInMemory();
        const com::Error error = ::test::ErrorOf([&] { server->ImportSiteText(c.text, "bad.json"); });
        EXPECT_EQ(error.Number(), server_err::BadSite);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It leaves room for further detail after the listed message, for instance behind a
        // syntax error.
        EXPECT_EQ(error.Description().rfind(c.message, 0), 0u) << error.Description();
        // The GUID asked for belongs to the good node, which many of the texts contain ahead of
        // the fault. NoSite, rather than NodeNotFound, shows that the server counts as having no
        // site at all.
        EXPECT_EQ(::test::ErrorOf([&] { server->Server()->GetNodeByGuid("{20000000-0000-0000-0000-000000000001}", false); }).Number(),
                  server_err::NoSite)
            << "nothing of a faulty site is imported";
        EXPECT_NO_THROW(server->ImportSiteText(Site(good), "good.json")) << "and a sound site imports afterwards";
    }
}

// The file is read in chunks of 64 KiB; a fault beyond the first is still placed by line and
// column, a number running across the end of a chunk at its first character.
TEST(SiteImport, faults_far_into_a_file_name_their_line_and_column) {
    // The first line opens the site and its node array. Each following line is one whole node of
    // 81 characters including the newline, so the text ends between 65,000 and 65,080 bytes, short
    // of the 65,536 of one chunk.
    std::string lines = std::string("{") + kServer + R"(, "nodes": [)" + "\n";
    // The number added to i already has 12 digits, which keeps the last GUID group at its full
    // width and each GUID different without any padding.
    for (int i = 0; lines.size() < 65'000; ++i)
        lines += R"({"guid": "{20000000-0000-0000-0000-)" + std::to_string(100'000'000'000 + i) + R"(}", "name": "N", "type": "Page"},)" + "\n";
    // Turns a zero-based offset into the one-based line and column of the message. The line is one
    // more than the newlines before the offset. The column counts from just after the last of
    // them; with no newline, rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const auto placeOf = [](const std::string& text, std::size_t at) {
        const std::size_t lineStart = text.rfind('\n', at - 1) + 1;
        return "line " + std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1) +
               ", column " + std::to_string(at - lineStart + 1);
    };
    const std::string node = R"({"guid": "{20000000-0000-0000-0000-000000000001}", "type": "Page", "name": ")";
    const std::string flags = R"(", "flags": )";
    // The run of x in the name fills the text up to exactly 65,534 bytes, so 1e400 starts two
    // bytes before the chunk ends: "1e" lies in the first chunk and "400" in the second. The value
    // overflows because a double reaches only about 1.8e308.
    const std::string number = lines + node + std::string(65'534 - lines.size() - node.size() - flags.size(), 'x') + flags + "1e400}";
    const std::size_t numberAt = number.find("1e400");
    // These two checks guard the construction itself: if the text around the number changed so
    // that it no longer straddled the boundary, the case would pass without testing what it is
    // for.
    ASSERT_LT(numberAt, 65'536u);
    ASSERT_GT(numberAt + 5, 65'536u);
    // This must come after number is built, since that text relies on the shorter length. The
    // spaces follow the last newline, so the faults below have columns above 70,000 on a line that
    // crosses the boundaries at 65,536 and 131,072.
    lines += std::string(140'000 - lines.size(), ' ');  // a line running on through two chunks
    // Each offset points at the offending character. In the first text the bracket follows two
    // spaces, the brace, the quoted member name, the colon and a space, which puts it 11 past the
    // padding. The NUL is appended as a string of length one because a literal would end there.
    const struct {
        std::string text;
        std::size_t at;
        const char* what;
    } cases[] = {
        {lines + "  {\"guid\": ]", lines.size() + 11, "syntax error"},
        {lines + "  {\"guid" + std::string(1, '\0'), lines.size() + 8, "a NUL byte is not allowed in the file"},
        {number, numberAt, "number overflow parsing '1e400'"},
    };
    for (const auto& c : cases) {
        const com::Error error = ::test::ErrorOf([&] { ContentServer::OpenInMemory()->ImportSiteText(c.text, "far.json"); });
        EXPECT_EQ(error.Description().rfind("far.json: at " + placeOf(c.text, c.at) + ": " + c.what, 0), 0u) << error.Description();
    }
}

// Parents have to be settled although they are read late: the children come before the GUID of
// their channel, and the channel before the server it belongs to.
TEST(SiteImport, members_in_any_order_import_the_same_tree) {
    // The server after the nodes, and children before their parent's GUID.
    auto server = ContentServer::OpenInMemory();
    // The member "extra" is unknown to the site format and holds nested arrays and an object; it
    // has to be skipped whole without upsetting what follows.
    server->ImportSiteText(R"({"nodes": [{"children": [{"type": "Page", "name": "P", "guid": "{20000000-0000-0000-0000-000000000002}"},
        {"name": "Q", "guid": "{20000000-0000-0000-0000-000000000003}", "type": "Page"}],
        "name": "A", "type": "Channel", "guid": "{20000000-0000-0000-0000-000000000001}"}],
        "extra": [[{"ignored": true}]], )" + std::string(kServer) + "}", "any-order.json");
    auto a = server->Server()->GetNodeByGuid("{20000000-0000-0000-0000-000000000001}", true);
    EXPECT_EQ(a->ParentGuid(), "{20000000-0000-0000-0000-000000000000}");
    ASSERT_EQ(a->Children()->Count(), 2);
    EXPECT_EQ(a->Children()->ItemGuid(0), "{20000000-0000-0000-0000-000000000002}");
    EXPECT_EQ(a->Children()->ItemGuid(1), "{20000000-0000-0000-0000-000000000003}");
    EXPECT_EQ(server->Server()->GetNodeByGuid("{20000000-0000-0000-0000-000000000003}", true)->ParentGuid(), a->Guid());
}

// Pads the number with zeros to the 12 digits of the last group, so 7 ends in 000000000007. The
// result has 38 characters and fits the buffer with its terminator.
std::string GuidNumber(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "{20000000-0000-0000-0000-%012d}", i);
    return text;
}

// Enough children for several statements' worth of rows, every one read before the GUID of its
// parent, and one of them a parent of its own in the same way.
TEST(SiteImport, many_children_before_their_parents_guid_are_all_adopted_in_order) {
    // Child i gets GUID number 100 + i, the nested pair 900 and 901, and the parent 1. The ranges
    // do not overlap with 70 children, but a count above 800 would run into the nested numbers.
    constexpr int kChildren = 70;
    constexpr int kNested = 5;  // the child with children of its own
    std::string children;
    for (int i = 0; i < kChildren; ++i) {
        if (i) children += ", ";
        // The property n repeats the child's index, which later shows that properties read before
        // their owner's GUID still end up with the right owner.
        children += R"({"name": "P)" + std::to_string(i) + R"(", "properties": {"n": ")" + std::to_string(i) + R"("}, )";
        if (i == kNested)
            children += R"("children": [{"guid": ")" + GuidNumber(900) + R"(", "name": "X", "type": "Page"}, {"guid": ")" +
                        GuidNumber(901) + R"(", "name": "Y", "type": "Page"}], "type": "Channel", )";
        else children += R"("type": "Page", )";
        // The GUID is written last on purpose: everything else about the child, including the
        // nested children, has been read by then.
        children += R"("guid": ")" + GuidNumber(100 + i) + R"("})";
    }
    auto site = ContentServer::OpenInMemory();
    site->ImportSiteText(R"({"nodes": [{"name": "A", "type": "Channel", "children": [)" + children + R"(], "guid": ")" +
                             GuidNumber(1) + R"("}], )" + kServer + "}",
                         "late-guids.json");
    auto server = site->Server();
    auto a = server->GetNodeByGuid(GuidNumber(1), true);
    EXPECT_EQ(a->ParentGuid(), "{20000000-0000-0000-0000-000000000000}");
    auto list = a->Children();
    ASSERT_EQ(list->Count(), kChildren);
    for (int i = 0; i < kChildren; ++i) {
        // Comparing position by position catches a child that was adopted but out of order, which
        // the count alone would miss.
        ASSERT_EQ(list->ItemGuid(i), GuidNumber(100 + i));
        auto child = server->GetNodeByGuid(GuidNumber(100 + i), true);
        EXPECT_EQ(child->ParentGuid(), a->Guid());
        EXPECT_EQ(child->Properties()->Item(child->Properties()->IndexOf("n"))->Value(), std::to_string(i));
    }
    // Two levels were waiting for a GUID at once here. The inner pair must go to child 5 and not
    // to the outer channel, whose GUID comes later still.
    auto nested = server->GetNodeByGuid(GuidNumber(100 + kNested), true)->Children();
    ASSERT_EQ(nested->Count(), 2);
    EXPECT_EQ(nested->ItemGuid(0), GuidNumber(900));
    EXPECT_EQ(server->GetNodeByGuid(GuidNumber(901), true)->ParentGuid(), GuidNumber(100 + kNested));
}

// The percentages must rise strictly: is_sorted rules out a fall, and adjacent_find reaching the
// end rules out the same value told twice in a row.
TEST(SiteImport, progress_rises_in_whole_percent_to_100) {
    auto server = ContentServer::OpenInMemory();
    std::vector<int> told;
    server->ImportSite(test::SamplesDir() / "site.json", [&](int percent) { told.push_back(percent); });
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()) && std::adjacent_find(told.begin(), told.end()) == told.end());
    EXPECT_EQ(told.back(), 100);
    EXPECT_GT(told.size(), 2u) << "the share is told while the file is read, not only at the end";
}

TEST(SiteImport, a_missing_site_file_is_named) {
    auto server = ContentServer::OpenInMemory();
    const com::Error error = ::test::ErrorOf([&] { server->ImportSite("/nonexistent/site.json"); });
    EXPECT_EQ(error.Description(), "/nonexistent/site.json: the file cannot be read");
}

// The inner scope lets go of the first server before the file is opened again, so what the second
// one finds must come from the file.
TEST(SiteImport, a_site_in_a_database_file_is_there_on_reopening) {
    const auto file = std::filesystem::temp_directory_path() / ("outside-site-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        auto server = ContentServer::OpenFile(file);
        server->ImportSite(test::SamplesDir() / "site.json");
    }
    auto reopened = ContentServer::OpenFile(file);
    EXPECT_TRUE(reopened->HasSite());
    // A server that already holds a site refuses another import, with the same error number as for
    // a faulty text.
    EXPECT_EQ(::test::ErrorOf([&] { reopened->ImportSite(test::SamplesDir() / "site.json"); }).Number(), server_err::BadSite);
    EXPECT_EQ(com::Query<ox::Node>(reopened->Server())->Name(), "Quorvane Sample Server");
    std::filesystem::remove(file);
}

// The import builds the indexes of the nodes anew at its end: one that fails half-way leaves
// the file with its indexes and without a row.
TEST(SiteImport, a_site_failing_half_way_leaves_the_database_file_as_it_was) {
    const ::test::TempFolder folder;
    const auto file = folder.Path() / "site.db";
    std::string nodes;
    for (int i = 0; i < 100; ++i)
        nodes += R"({"guid": ")" + GuidNumber(100 + i) + R"(", "name": "N", "type": "Channel"}, )";
    // A hundred sound channels come before the node with the unknown type, so the fault is met
    // only after many nodes have been accepted.
    const std::string faulty = Site(nodes + R"({"guid": ")" + GuidNumber(99) + R"(", "name": "B", "type": "Chanel"})");
    EXPECT_EQ(::test::ErrorOf([&] { ContentServer::OpenFile(file)->ImportSiteText(faulty, "bad.json"); }).Number(),
              server_err::BadSite);

    // Looks at the tables directly, since HasSite would not reveal a lost index or a leftover row.
    // Opening read-only also means that a missing file is an error here and is not created.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Collects the first column of each row as text, which is why the count of nodes is compared
    // with the string "0".
    const auto all = [&](const char* query) {
        std::vector<std::string> rows;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, query, -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
        return rows;
    };
    EXPECT_EQ(all("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'nodes_by_%' ORDER BY name"),
              (std::vector<std::string>{"nodes_by_parent", "nodes_by_target"}));
    EXPECT_EQ(all("SELECT COUNT(*) FROM nodes"), std::vector<std::string>{"0"});
    sqlite3_close(db);
    EXPECT_FALSE(ContentServer::OpenFile(file)->HasSite());
}

// GoogleTest builds a new fixture for each test, so the site is opened afresh and one test's
// writes are not carried over by these members. The order of the members matters: m_server is
// taken from m_site, so m_site has to be initialised first, and it is destroyed last.
class WriteTest : public ::testing::Test {
protected:
    std::unique_ptr<ContentServer> m_site = test::OpenSampleSite();
    com::Ptr<ox::Server> m_server = m_site->Server();
    std::string Guid(const std::string& path) { return test::GuidAt(*m_server, path); }
    std::string Name(const std::string& guid) { return m_server->GetNodeByGuid(guid, true)->Name(); }
};

// The handles news and node are fetched once and then only read again, so each expectation shows
// that a handle follows the current state and is no snapshot.
TEST_F(WriteTest, create_rename_move_and_approve_show_in_the_nodes_already_held) {
    auto news = m_server->GetNodeByGuid(Guid("Channels/News"), true);
    const int32_t before = news->Children()->Count();
    const std::string created = m_site->CreateNode(news->Guid(), "Breaking", ox::ntPosting);
    EXPECT_EQ(news->Children()->Count(), before + 1);
    // Positions count from zero, so the old count is the index of the newly added last child.
    EXPECT_EQ(news->Children()->ItemGuid(before), created) << "a new node comes last";
    auto node = m_server->GetNodeByGuid(created, true);
    m_site->Rename(created, "Breaking News");
    EXPECT_EQ(node->Name(), "Breaking News");
    const std::string press = Guid("Channels/Press Releases");
    m_site->Move(created, press);
    EXPECT_EQ(node->ParentGuid(), press);
    EXPECT_EQ(news->Children()->Count(), before);
    m_site->Approve(created);
    EXPECT_EQ(node->ApprovalStatus(), 1);
    // One recorded call for each change made above: create, rename, move and approve.
    EXPECT_EQ(m_site->Calls().Count("Write"), 4);
}

// The same call does two things depending on where the node is: outside the recycler it moves the
// node there, and inside it removes the node.
TEST_F(WriteTest, delete_moves_into_the_recycler_and_from_there_removes_for_good) {
    const std::string posting = Guid("Channels/News/Product Launch");
    // The server object is queried as a node, and one of that node's properties holds the
    // recycler's GUID.
    const std::string recycler = com::Query<ox::Node>(m_server)->Properties()->Item(
        com::Query<ox::Node>(m_server)->Properties()->IndexOf("_ChannelsRecycler"))->Value();
    auto node = m_server->GetNodeByGuid(posting, true);
    m_site->Delete(posting);
    EXPECT_EQ(node->ParentGuid(), recycler);
    m_site->Delete(posting);
    // The handle itself outlives the node, but reading through it now fails as a fresh lookup
    // does.
    EXPECT_EQ(::test::ErrorOf([&] { node->Name(); }).Number(), server_err::NodeNotFound);
    EXPECT_EQ(::test::ErrorOf([&] { m_server->GetNodeByGuid(posting, true); }).Number(), server_err::NodeNotFound);
}

TEST_F(WriteTest, removing_a_branch_for_good_removes_everything_below_it) {
    const std::string news = Guid("Channels/News");
    const std::string below = Guid("Channels/News/Local News");
    m_site->Delete(news);
    // The first call only put the branch into the recycler; this second one removes it, together
    // with the channel below it.
    m_site->Delete(news);
    for (const std::string& gone : {news, below})
        EXPECT_EQ(::test::ErrorOf([&] { m_server->GetNodeByGuid(gone, true); }).Number(), server_err::NodeNotFound);
}

// Descriptions are compared whole. A node that exists is named by name and GUID, while one that is
// missing can be named only by the GUID asked for.
TEST_F(WriteTest, refused_writes_change_nothing_and_name_the_node_by_name_and_guid) {
    const std::string channels = Guid("Channels");
    const std::string news = Guid("Channels/News");
    const std::string posting = Guid("Channels/News/Product Launch");
    const std::string local = Guid("Channels/News/Local News");
    const std::string missing = "{00000000-0000-0000-0000-000000000009}";
    // The lambdas have different types, so std::function lets them share one table. They run only
    // in the loop below, by which time the GUIDs they capture by reference have been looked up.
    const struct {
        std::function<void()> write;
        int32_t number;
        std::string description;
    } cases[] = {
        {[&] { m_site->Move(channels, news); }, server_err::BadRequest,
         "The node \"Channels\" (" + channels + ") cannot move."},
        {[&] { m_site->Move(news, local); }, server_err::BadRequest,
         "The node \"News\" (" + news + ") cannot move inside itself."},
        {[&] { m_site->CreateNode(posting, "x", ox::ntPage); }, server_err::BadRequest,
         "The node \"Product Launch\" (" + posting + ") cannot hold other nodes."},
        {[&] { m_site->Approve(news); }, server_err::BadRequest,
         "The node \"News\" (" + news + ") cannot be approved: only postings, pages and templates can."},
        {[&] { m_site->Delete(channels); }, server_err::BadRequest,
         "The node \"Channels\" (" + channels + ") cannot be deleted."},
        {[&] { m_site->Rename(missing, "x"); }, server_err::NodeNotFound,
         "The node " + missing + " does not exist on the server."},
    };
    for (const auto& refused : cases) {
        const com::Error error = ::test::ErrorOf(refused.write);
        EXPECT_EQ(error.Number(), refused.number) << refused.description;
        EXPECT_EQ(error.Description(), refused.description);
    }
    // Checked after the whole table has run: News was the subject of several refusals and still
    // has its old parent and name.
    EXPECT_EQ(m_server->GetNodeByGuid(news, true)->ParentGuid(), channels);
    EXPECT_EQ(Name(news), "News");
}

// Besides the counts, this follows an entry down the tree and looks it up again by GUID.
TEST(Package, groups_entries_and_users_of_the_sample_package) {
    auto package = OpenPackage(test::SamplesDir() / "site-export.qop");
    auto contents = package->Contents();
    EXPECT_EQ(contents->Pages()->Count(), 2);
    EXPECT_EQ(contents->Postings()->Count(), 1);
    EXPECT_EQ(contents->Resources()->Count(), 2);
    EXPECT_EQ(contents->Templates()->Count(), 1);
    EXPECT_EQ(contents->UserRights()->Count(), 1);
    auto news = contents->Postings()->Item(0);
    EXPECT_EQ(news->Name(), "News");
    EXPECT_EQ(news->Kind(), 1);
    ASSERT_EQ(news->Children()->Count(), 3);
    auto local = news->Children()->Item(2);
    // Entry finds by GUID at any depth tried here: this one is a child of a child of the posting,
    // and is not listed directly in a group.
    auto fair = contents->Entry(local->Children()->Item(0)->Guid());
    EXPECT_EQ(fair->Name(), "Town Fair");
    EXPECT_EQ(fair->Kind(), 2);
    // Looking up a GUID must give the very object that the group holds, not an equal copy.
    EXPECT_TRUE(contents->Entry(news->Guid()).SameObject(news));
    EXPECT_EQ(::test::ErrorOf([&] { contents->Entry("{PAGES}"); }).Number(), com::err::InvalidArgument);
    auto users = package->UserData()->Users();
    ASSERT_EQ(users->Count(), 4);
    EXPECT_TRUE(users->Item(0)->IsGroup());
    EXPECT_EQ(users->Item(3)->AccountPath().rfind("LDAP://", 0), 0u);
}

// Groups without entries are still there with a count of 0, so callers can ask for the count
// without testing for a missing group first.
TEST(Package, an_empty_package_has_empty_groups_and_a_faulty_one_is_named) {
    auto empty = OpenPackage(test::SamplesDir() / "empty.qop");
    EXPECT_EQ(empty->Contents()->Pages()->Count() + empty->Contents()->UserRights()->Count(), 0);
    EXPECT_EQ(empty->UserData()->Users()->Count(), 0);
    const auto file = std::filesystem::temp_directory_path() / ("outside-bad-" + std::to_string(::getpid()) + ".qop");
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before OpenPackage reads it.
    std::ofstream(file) << R"({"pages": [{"guid": "{30000000-0000-0000-0000-000000000001}", "name": "P", "kind": "Pager"}]})";
    const com::Error error = ::test::ErrorOf([&] { OpenPackage(file); });
    EXPECT_EQ(error.Description(), file.string() + ": at /pages/0/kind: unknown entry kind \"Pager\"");
    std::filesystem::remove(file);
}

// First a sound package with its members in an unusual order, then faults written one after
// another into the same file.
TEST(Package, members_in_any_order_and_faults_name_the_place) {
    ::test::TempFolder folder;
    const auto file = folder.Path() / "p.qop";
    // The users come before the pages, the child before its parent's name, kind and GUID, and the
    // unknown member "other" has to be skipped.
    std::ofstream(file) << R"({"users": [{"isGroup": false, "accountPath": "u", "guid": "{30000000-0000-0000-0000-000000000009}"}],
        "pages": [{"children": [{"kind": "Page", "name": "C", "guid": "{30000000-0000-0000-0000-000000000002}"}],
        "name": "P", "kind": "Channel", "guid": "{30000000-0000-0000-0000-000000000001}", "other": {"x": [1]}}]})";
    auto package = OpenPackage(file);
    auto parent = package->Contents()->Pages()->Item(0);
    EXPECT_EQ(parent->Name(), "P");
    EXPECT_EQ(parent->Children()->Item(0)->Name(), "C");
    EXPECT_TRUE(package->Contents()->Entry("{30000000-0000-0000-0000-000000000002}").SameObject(parent->Children()->Item(0)));
    EXPECT_EQ(package->UserData()->Users()->Item(0)->AccountPath(), "u");

    struct Case {
        const char* text;
        const char* message;
    };
    // A GUID may not be used again even by a child of the entry that has it. The last text also
    // leaves out isGroup, but the fault expected is the wrong type of accountPath.
    const Case cases[] = {
        {R"({"pages": [{"guid": "{30000000-0000-0000-0000-000000000001}", "name": "P", "kind": "Channel", "children": [
            {"guid": "{30000000-0000-0000-0000-000000000001}", "name": "C", "kind": "Page"}]}]})",
         "at /pages/0/children/0/guid: the GUID {30000000-0000-0000-0000-000000000001} is used twice"},
        {R"({"pages": {}})", "at /pages: expected an array, found object"},
        {R"({"pages": [{"guid": "{30000000-0000-0000-0000-000000000001}", "name": "P"}]})",
         "at /pages/0: the member \"kind\" is missing"},
        {R"({"users": [{"guid": "{30000000-0000-0000-0000-000000000001}", "accountPath": 5}]})",
         "at /users/0/accountPath: expected a string, found number"},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.text;
        EXPECT_EQ(::test::ErrorOf([&] { OpenPackage(file); }).Description(), file.string() + ": " + c.message);
    }
}

// A node or entry nested `levels` deep, each the only child of the one above.
std::string Nested(std::size_t levels, const char* kindMember, const char* kind) {
    // Opens all levels first and then closes them, so the text is built without recursion even for
    // 100,000 levels. The level number in hexadecimal is the first GUID group: level 0 gives
    // 00000000 and level 999 gives 000003E7. The innermost node has an empty array of children.
    std::string text;
    char guid[48];
    for (std::size_t i = 0; i < levels; ++i) {
        std::snprintf(guid, sizeof guid, "{%08X-0000-0000-0000-000000000001}", static_cast<unsigned>(i));
        text += std::string(R"({"guid": ")") + guid + R"(", "name": "n", ")" + kindMember + R"(": ")" + kind + R"(", "children": [)";
    }
    for (std::size_t i = 0; i < levels; ++i) text += "]}";
    return text;
}

// The limit is tested from both sides: 1000 levels read, 1001 do not.
TEST(Readers, nesting_past_the_limit_is_refused_naming_the_place_and_the_limit_itself_reads) {
    ::test::TempFolder folder;
    const auto site = [](std::size_t levels) { return std::string("{") + kServer + R"(, "nodes": [)" + Nested(levels, "type", "Channel") + "]}"; };
    const auto package = [&](std::size_t levels) {
        const auto file = folder.Path() / ("deep-" + std::to_string(levels) + ".qop");
        std::ofstream(file) << R"({"pages": [)" + Nested(levels, "kind", "Channel") + "]}";
        return file;
    };
    // Builds the path of the deepest permitted node: "/0" followed by 999 times "/children/0". The
    // messages add one more step, which names the node at level 1001.
    std::string place;
    for (std::size_t i = 0; i < 1000; ++i) place += i == 0 ? "/0" : "/children/0";
    // Both depths must give the same message, since the place is that of the first node past the
    // limit, however much nesting follows it.
    for (const std::size_t levels : {std::size_t{1001}, std::size_t{100000}}) {
        auto server = ContentServer::OpenInMemory();
        EXPECT_EQ(::test::ErrorOf([&] { server->ImportSiteText(site(levels), "deep.json"); }).Description(),
                  "deep.json: at /nodes" + place + "/children/0: the nodes nest deeper than 1000 levels");
        const auto file = package(levels);
        EXPECT_EQ(::test::ErrorOf([&] { OpenPackage(file); }).Description(),
                  file.string() + ": at /pages" + place + "/children/0: the entries nest deeper than 1000 levels");
    }
    auto server = ContentServer::OpenInMemory();
    server->ImportSiteText(site(1000), "deep.json");
    // Levels count from zero, so the deepest of 1000 is 999, or 3E7 in hexadecimal, and its parent
    // is 998, or 3E6.
    EXPECT_EQ(server->Server()->GetNodeByGuid("{000003E7-0000-0000-0000-000000000001}", true)->ParentGuid(),
              "{000003E6-0000-0000-0000-000000000001}");
    EXPECT_EQ(OpenPackage(package(1000))->Contents()->Entry("{000003E7-0000-0000-0000-000000000001}")->Name(), "n");
}

// None of these may be read like an ordinary file: opening a pipe for reading normally waits for a
// writer, here there is none, and /dev/zero never ends. A reader that merely tried would hang the
// test.
TEST(Readers, a_pipe_a_device_or_a_folder_fails_at_once_as_site_and_as_package) {
    ::test::TempFolder folder;
    const auto fifo = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero"), folder.Path()}) {
        auto server = ContentServer::OpenInMemory();
        const com::Error site = ::test::ErrorOf([&] { server->ImportSite(file); });
        EXPECT_EQ(site.Number(), server_err::BadSite);
        // Only the start is fixed because the rest may differ with the kind of file; the package
        // reader must then give exactly the same text.
        EXPECT_EQ(site.Description().rfind(file.string() + ": this is ", 0), 0u) << site.Description();
        const com::Error package = ::test::ErrorOf([&] { OpenPackage(file); });
        EXPECT_EQ(package.Number(), server_err::BadSite);
        EXPECT_EQ(package.Description(), site.Description());
    }
    // Opening a database checks the kind of file as well, so the pipe is refused here too and does
    // not block.
    EXPECT_EQ(::test::ErrorOf([&] { ContentServer::OpenFile(fifo); }).Description(), fifo.string() + ": this is not a regular file");
}

}  // namespace
}  // namespace outside
