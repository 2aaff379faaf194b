// The host's objects taken early-bound in another process: FaceTest.Reader, in its own server
// process (started by the tests' session bus, the outside faces registered as the viewer
// registers them), reads the content server's node, user and query and the main window's
// stores through their faces; it must read what the same code reads in the host.

#include "FaceReader.h"

#include "../HostWindows.h"
#include "../SampleSite.h"

#include "server/DbEventObject.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {

using com::Variant;
namespace guid = testing_shared::guid;
constexpr const char* kUser = "{5FCAB180-BD1F-5266-89B9-667A34E5163F}";

class RemoteFacesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { com::Registry::Instance().UseRegistryFile(REMOTEFACES_REGISTRY); }

    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    com::Ptr<com::Unknown> reader = com::Registry::Instance().CreateObject("FaceTest.Reader");
};

TEST_F(RemoteFacesTest, a_node_and_what_it_gives_read_through_faces_as_in_the_host) {
    for (const char* node : {guid::News, guid::Logo, guid::ArticleLayout}) {
        const std::string here = com::Make<remotefaces_test::FaceReader>()->Describe(site->Server(), window, node, kUser);
        const Variant there = com::CallMethod(reader, "Describe", {Variant(site->Server()), Variant(window), Variant(node), Variant(kUser)});
        EXPECT_EQ(there.ToString(), here) << node;
        EXPECT_NE(here.find(site->Server()->GetNodeByGuid(node, false)->Name()), std::string::npos);
    }
}

TEST_F(RemoteFacesTest, writes_through_faces_reach_the_hosts_objects) {
    EXPECT_EQ(com::CallMethod(reader, "Note", {Variant(window), Variant("Zoom"), Variant(int32_t{125})}).ToString(), "1|125");
    EXPECT_EQ(window->Properties()->Item("zoom").ToLong(), 125);
    const auto event = com::Make<outside::DbEventObject>();
    event->SetPath(std::string("Database/") + guid::News + "/");
    event->SetEventName("Added");
    EXPECT_EQ(com::CallMethod(reader, "Rename", {Variant(event)}).ToString(), event->Path() + " Added");
    EXPECT_EQ(event->EventName(), "Modified");
}

// The server's face proxies let go of what they stand for once the call that made them ends: the
// host's object is held by the host's reference alone again.
TEST_F(RemoteFacesTest, an_object_taken_through_a_face_is_let_go_when_the_call_ends) {
    const auto event = com::Make<outside::DbEventObject>();
    event->SetPath(std::string("Database/") + guid::News + "/");
    event->SetEventName("Added");
    com::CallMethod(reader, "Rename", {Variant(event)});
    // Answered after the releases the server sent when Rename ended: the bus keeps their order.
    com::CallMethod(reader, "Note", {Variant(window), Variant("Zoom"), Variant(int32_t{100})});
    EXPECT_EQ(event->RefCount(), 1u) << "the server still holds the event";
}

}  // namespace
