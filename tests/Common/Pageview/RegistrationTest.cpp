// What a host sees of the viewer's classes in the registry.
#include "CPageview.h"
#include "CWebHosting.h"
#include "TypeLibrary.h"

#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {

TEST(Registration, both_classes_are_creatable_by_ProgID_and_class_id_with_their_identities) {
    com::Registry& registry = com::Registry::Instance();
    const struct {
        std::string progId, classId, defaultInterface;
    } classes[] = {
        {"Pageview.CWebHosting", "{7500D543-FAB5-11D3-92AD-00C04F8F3914}", "{A7FB7FBB-7A20-11D4-9F82-00B0D0285288}"},
        {"Pageview.CPageview", "{73C0341E-FA94-11D3-92AD-00C04F8F3914}", "{A7FB7FB9-7A20-11D4-9F82-00B0D0285288}"},
    };
    for (const auto& c : classes) {
        const com::ClassInfo* info = registry.Find(c.progId);
        ASSERT_TRUE(info) << c.progId;
        EXPECT_EQ(info->classId.ToString(), c.classId);
        EXPECT_EQ(info->defaultInterface.ToString(), c.defaultInterface);
        EXPECT_EQ(info->typeLibrary.ToString(), "{73C0341C-FA94-11D3-92AD-00C04F8F3914}");
        EXPECT_TRUE(info->creatable);
        const com::Ptr<com::Unknown> object = registry.CreateObject(com::Guid::Parse(c.classId));
        EXPECT_TRUE(object->Supports(info->defaultInterface)) << c.progId;
    }
}

TEST(Registration, a_host_drives_CWebHosting_late_bound_by_member_name) {
    const com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    for (const char* member : {"Init", "UnInit", "ShowURL", "CaptionString", "UseURL"})
        EXPECT_NO_THROW(com::Query<com::Dispatch>(viewer)->IdOfName(member)) << member;
    for (const char* member : {"Init", "UnInit", "DoPrint", "SaveAs", "Copy", "SelectAll", "FindData", "Contents",
                               "DoClose"})
        EXPECT_NO_THROW(com::Query<com::Dispatch>(com::Registry::Instance().CreateObject("Pageview.CPageview"))
                            ->IdOfName(member))
            << member;
}

}  // namespace
