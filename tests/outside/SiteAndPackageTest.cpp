#include "SampleSite.h"

#include "server/ServerErrors.h"

#include "interfaces/NodeTypeMask.h"
#include "interfaces/ObjectPackage.h"
#include "interfaces/ServerUtility.h"

#include <gtest/gtest.h>

#include <fstream>
#include "support/ErrorOf.h"

namespace outside {
namespace {


constexpr char kServer[] = R"("server": {"guid": "{20000000-0000-0000-0000-000000000000}", "name": "S"})";

std::string Site(const std::string& nodes) { return std::string("{") + kServer + R"(, "nodes": [)" + nodes + "]}"; }

TEST(SiteImport, a_faulty_site_names_the_place_and_the_fault_and_imports_nothing) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string good = R"({"guid": "{20000000-0000-0000-0000-000000000001}", "name": "A", "type": "Channel"})";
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
        {"{\"server\": ", "bad.json: at line 1, column 12: syntax error"},
        {"{\"server\": 1e400}", "bad.json: at line 1, column 12: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        auto server = ContentServer::OpenInMemory();
        const com::Error error = ::test::ErrorOf([&] { server->ImportSiteText(c.text, "bad.json"); });
        EXPECT_EQ(error.Number(), server_err::BadSite);
        EXPECT_EQ(error.Description().rfind(c.message, 0), 0u) << error.Description();
        EXPECT_EQ(::test::ErrorOf([&] { server->Server()->GetNodeByGuid("{20000000-0000-0000-0000-000000000001}", false); }).Number(),
                  server_err::NoSite)
            << "nothing of a faulty site is imported";
        EXPECT_NO_THROW(server->ImportSiteText(Site(good), "good.json")) << "and a sound site imports afterwards";
    }
}

TEST(SiteImport, a_missing_site_file_is_named) {
    auto server = ContentServer::OpenInMemory();
    const com::Error error = ::test::ErrorOf([&] { server->ImportSite("/nonexistent/site.json"); });
    EXPECT_EQ(error.Description(), "/nonexistent/site.json: the file cannot be read");
}

TEST(SiteImport, a_site_in_a_database_file_is_there_on_reopening) {
    const auto file = std::filesystem::temp_directory_path() / ("outside-site-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        auto server = ContentServer::OpenFile(file);
        server->ImportSite(test::SamplesDir() / "site.json");
    }
    auto reopened = ContentServer::OpenFile(file);
    EXPECT_TRUE(reopened->HasSite());
    EXPECT_EQ(::test::ErrorOf([&] { reopened->ImportSite(test::SamplesDir() / "site.json"); }).Number(), server_err::BadSite);
    EXPECT_EQ(com::Query<ox::Node>(reopened->Server())->Name(), "Quorvane Sample Server");
    std::filesystem::remove(file);
}

class WriteTest : public ::testing::Test {
protected:
    std::unique_ptr<ContentServer> m_site = test::OpenSampleSite();
    com::Ptr<ox::Server> m_server = m_site->Server();
    std::string Guid(const std::string& path) { return test::GuidAt(*m_server, path); }
    std::string Name(const std::string& guid) { return m_server->GetNodeByGuid(guid, true)->Name(); }
};

TEST_F(WriteTest, create_rename_move_and_approve_show_in_the_nodes_already_held) {
    auto news = m_server->GetNodeByGuid(Guid("Channels/News"), true);
    const int32_t before = news->Children()->Count();
    const std::string created = m_site->CreateNode(news->Guid(), "Breaking", ox::ntPosting);
    EXPECT_EQ(news->Children()->Count(), before + 1);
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
    EXPECT_EQ(m_site->Calls().Count("Write"), 4);
}

TEST_F(WriteTest, delete_moves_into_the_recycler_and_from_there_removes_for_good) {
    const std::string posting = Guid("Channels/News/Product Launch");
    const std::string recycler = com::Query<ox::Node>(m_server)->Properties()->Item(
        com::Query<ox::Node>(m_server)->Properties()->IndexOf("_ChannelsRecycler"))->Value();
    auto node = m_server->GetNodeByGuid(posting, true);
    m_site->Delete(posting);
    EXPECT_EQ(node->ParentGuid(), recycler);
    m_site->Delete(posting);
    EXPECT_EQ(::test::ErrorOf([&] { node->Name(); }).Number(), server_err::NodeNotFound);
    EXPECT_EQ(::test::ErrorOf([&] { m_server->GetNodeByGuid(posting, true); }).Number(), server_err::NodeNotFound);
}

TEST_F(WriteTest, refused_writes_change_nothing) {
    const std::string channels = Guid("Channels");
    const std::string news = Guid("Channels/News");
    const std::string posting = Guid("Channels/News/Product Launch");
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Move(channels, news); }).Number(), server_err::BadRequest) << "a root stays";
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Move(news, Guid("Channels/News/Local News")); }).Number(), server_err::BadRequest);
    EXPECT_EQ(::test::ErrorOf([&] { m_site->CreateNode(posting, "x", ox::ntPage); }).Number(), server_err::BadRequest);
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Approve(news); }).Number(), server_err::BadRequest);
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Delete(channels); }).Number(), server_err::BadRequest);
    EXPECT_EQ(::test::ErrorOf([&] { m_site->Rename("{00000000-0000-0000-0000-000000000009}", "x"); }).Number(),
              server_err::NodeNotFound);
    EXPECT_EQ(m_server->GetNodeByGuid(news, true)->ParentGuid(), channels);
    EXPECT_EQ(Name(news), "News");
}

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
    auto fair = contents->Entry(local->Children()->Item(0)->Guid());
    EXPECT_EQ(fair->Name(), "Town Fair");
    EXPECT_EQ(fair->Kind(), 2);
    EXPECT_TRUE(contents->Entry(news->Guid()).SameObject(news));
    EXPECT_EQ(::test::ErrorOf([&] { contents->Entry("{PAGES}"); }).Number(), com::err::InvalidArgument);
    auto users = package->UserData()->Users();
    ASSERT_EQ(users->Count(), 4);
    EXPECT_TRUE(users->Item(0)->IsGroup());
    EXPECT_EQ(users->Item(3)->AccountPath().rfind("LDAP://", 0), 0u);
}

TEST(Package, an_empty_package_has_empty_groups_and_a_faulty_one_is_named) {
    auto empty = OpenPackage(test::SamplesDir() / "empty.qop");
    EXPECT_EQ(empty->Contents()->Pages()->Count() + empty->Contents()->UserRights()->Count(), 0);
    EXPECT_EQ(empty->UserData()->Users()->Count(), 0);
    const auto file = std::filesystem::temp_directory_path() / ("outside-bad-" + std::to_string(::getpid()) + ".qop");
    std::ofstream(file) << R"({"pages": [{"guid": "{30000000-0000-0000-0000-000000000001}", "name": "P", "kind": "Pager"}]})";
    const com::Error error = ::test::ErrorOf([&] { OpenPackage(file); });
    EXPECT_EQ(error.Description(), file.string() + ": at /pages/0/kind: unknown entry kind \"Pager\"");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace outside
