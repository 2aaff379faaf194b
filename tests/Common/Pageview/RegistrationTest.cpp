// What a host sees of the viewer's classes in the registry.
#include "CEventHandler.h"
#include "CPageview.h"
#include "CWebHosting.h"
#include "TypeLibrary.h"

#include "com/Error.h"
#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {

// The classes as the pageview program makes them for its hosts: in this process.
class Registration : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, which is enough because the tests share the
    // one registry instance.
    static void SetUpTestSuite() { com::Registry::Instance().ServeInThisProcess("Pageview"); }
};

TEST_F(Registration, both_classes_are_creatable_by_ProgID_and_class_id_with_their_identities) {
    com::Registry& registry = com::Registry::Instance();
    const struct {
        std::string progId, classId, defaultInterface;
    } classes[] = {
        {"Pageview.CWebHosting", "{7500D543-FAB5-11D3-92AD-00C04F8F3914}", "{A7FB7FBB-7A20-11D4-9F82-00B0D0285288}"},
        {"Pageview.CPageview", "{73C0341E-FA94-11D3-92AD-00C04F8F3914}", "{A7FB7FB9-7A20-11D4-9F82-00B0D0285288}"},
    };
    for (const auto& c : classes) {
        // The entry is found by ProgID, but the object below is created by class id, so the test
        // also shows that both keys lead to a working class.
        const com::ClassInfo* info = registry.Find(c.progId);
        // Stops the test here, since the lines below dereference the entry.
        ASSERT_TRUE(info) << c.progId;
        EXPECT_EQ(info->classId.ToString(), c.classId);
        EXPECT_EQ(info->defaultInterface.ToString(), c.defaultInterface);
        EXPECT_EQ(info->typeLibrary.ToString(), "{73C0341C-FA94-11D3-92AD-00C04F8F3914}");
        EXPECT_TRUE(info->creatable);
        const com::Ptr<com::Unknown> object = registry.CreateObject(com::Guid::Parse(c.classId));
        // Ties the registry to the code: the interface listed as the default must be one that the
        // created object really answers to.
        EXPECT_TRUE(object->Supports(info->defaultInterface)) << c.progId;
    }
}

TEST_F(Registration, a_host_drives_CWebHosting_late_bound_by_member_name) {
    const com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    // Looking up a member's id is the first step of a late-bound call. No member is invoked, so
    // the objects need no Init, and a renamed or dropped member shows up as an exception.
    for (const char* member : {"Init", "UnInit", "ShowURL", "CaptionString", "UseURL"})
        EXPECT_NO_THROW(com::Query<com::Dispatch>(viewer)->IdOfName(member)) << member;
    for (const char* member : {"Init", "UnInit", "DoPrint", "SaveAs", "Copy", "SelectAll", "FindData", "Contents",
                               "DoClose"})
        EXPECT_NO_THROW(com::Query<com::Dispatch>(com::Registry::Instance().CreateObject("Pageview.CPageview"))
                            ->IdOfName(member))
            << member;
}

// Being listed and being creatable are separate: Find returns the entry with its identities, while
// CreateObject throws for the same ProgID.
TEST_F(Registration, the_viewers_event_batcher_is_listed_under_its_own_identities_and_not_creatable) {
    const com::ClassInfo* info = com::Registry::Instance().Find("Pageview.CEventHandler");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->classId.ToString(), "{73C03422-FA94-11D3-92AD-00C04F8F3914}");
    EXPECT_EQ(info->defaultInterface.ToString(), "{A7FB7FBA-7A20-11D4-9F82-00B0D0285288}");
    EXPECT_EQ(info->typeLibrary.ToString(), "{73C0341C-FA94-11D3-92AD-00C04F8F3914}");
    EXPECT_FALSE(info->creatable);
    EXPECT_THROW(com::Registry::Instance().CreateObject("Pageview.CEventHandler"), com::Error);
    // The viewer's own copy answers its own interface and batches like any other.
    const auto handler = com::Make<Pageview::CEventHandler>();
    // This object was made directly with com::Make, without the registry, so the refusal above
    // does not apply to it.
    EXPECT_TRUE(handler->Supports(Pageview::_CEventHandler::IID));
    EXPECT_NO_THROW(com::Query<com::Dispatch>(handler)->IdOfName("FireAllEvents"));
}

}  // namespace
