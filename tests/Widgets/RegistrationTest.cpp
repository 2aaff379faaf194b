// The widgets as a host creates them: by ProgID through the registry, answering their faces.
#include "QVListview.h"
#include "QVTreeview.h"
#include "QVTreeviewWithCaption.h"

#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {
struct Creatable {
    const char* progId;
    com::Guid classId;
    com::Guid defaultInterface;
};

TEST(Registration, the_widgets_are_creatable_by_progid_with_their_identities) {
    const Creatable widgets[] = {
        {"Panelkit.QVTreeview", Panelkit::QVTreeview::CLSID, Panelkit::IQVTreeviewControl::IID},
        {"Panelkit.QVListview", Panelkit::QVListview::CLSID, Panelkit::IQVListviewControl::IID},
        {"Panelkit.QVTreeviewWithCaption", Panelkit::QVTreeviewWithCaption::CLSID,
         Panelkit::IQVTreeviewWithCaption::IID},
    };
    for (const Creatable& widget : widgets) {
        const com::ClassInfo* info = com::Registry::Instance().Find(widget.progId);
        ASSERT_NE(info, nullptr) << widget.progId;
        EXPECT_EQ(info->classId, widget.classId);
        EXPECT_EQ(info->defaultInterface, widget.defaultInterface);
        EXPECT_TRUE(info->creatable);
        const com::Ptr<com::Unknown> object = com::Registry::Instance().CreateObject(widget.progId);
        EXPECT_TRUE(com::Query<Panelkit::IWidget>(object)) << widget.progId;
        EXPECT_TRUE(object->Supports(widget.defaultInterface)) << widget.progId;
    }
    const com::ClassInfo* persist = com::Registry::Instance().Find("Panelkit.CPersist");
    ASSERT_NE(persist, nullptr);
    EXPECT_FALSE(persist->creatable);
    EXPECT_EQ(persist->classId, Panelkit::CPersist::CLSID);
}

TEST(Registration, the_tree_s_default_interface_gives_its_tree_face_late_bound) {
    const com::Ptr<com::Unknown> tree = com::Registry::Instance().CreateObject("Panelkit.QVTreeview");
    const com::Ptr<Panelkit::IQVTreeview> face = com::GetProperty(tree, "QVTreeview").ToObject<Panelkit::IQVTreeview>();
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->Widget().SameObject(tree));
}
}  // namespace

#include "controls/Locale.h"

namespace {
TEST(Creation, the_item_control_s_font_follows_the_user_s_language) {
    controls::Locale::SetOverride(1041);  // Japanese
    const auto tree = com::Make<Panelkit::QVTreeview>();
    const auto list = com::Make<Panelkit::QVListview>();
    controls::Locale::SetOverride(1033);
    const auto english = com::Make<Panelkit::QVTreeview>();
    controls::Locale::SetOverride(std::nullopt);
    for (const controls::Font* font : {tree->tvContainerNodes()->Font().Get(), list->lvItemNodes()->Font().Get()}) {
        EXPECT_EQ(font->Charset(), 128);
        EXPECT_EQ(font->Size(), 9);
    }
    EXPECT_EQ(english->tvContainerNodes()->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(english->tvContainerNodes()->Font()->Size(), 8);
}
}  // namespace
