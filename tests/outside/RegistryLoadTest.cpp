// The substitutes are component libraries: a program that does not link them creates their
// classes by ProgID, the registry loading each library by its name.
#include "com/Dispatch.h"
#include "com/Registry.h"

#include <gtest/gtest.h>

TEST(ComponentLibraries, classes_are_created_by_prog_id_without_linking_their_library) {
    for (const char* progId : {"OXInterfaces.StringList", "OXCliDlg.OXCommonDlg", "OXControls.ResourceGallery"}) {
        auto made = com::Registry::Instance().CreateObject(progId);
        EXPECT_TRUE(made) << progId;
    }
    auto list = com::Registry::Instance().CreateObject("OXInterfaces.StringList");
    com::CallMethod(list, "Add", {"{A}"});
    EXPECT_EQ(com::GetProperty(list, "Count").ToLong(), 1);
}
