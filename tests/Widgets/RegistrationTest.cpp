// The widgets as a host creates them: by ProgID through the registry, answering their faces.
#include "QVListview.h"
#include "QVTreeview.h"
#include "QVTreeviewWithCaption.h"

#include "com/Faces.h"
#include "com/Registry.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {
// What one registry entry is expected to hold, as one row of the table below.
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
        // Stops the test here, because info is dereferenced in the next lines.
        ASSERT_NE(info, nullptr) << widget.progId;
        EXPECT_EQ(info->classId, widget.classId);
        EXPECT_EQ(info->defaultInterface, widget.defaultInterface);
        EXPECT_TRUE(info->creatable);
        // Created through the registry and held as plain Unknown, so the faces below are found by
        // asking the object, not through its C++ type.
        const com::Ptr<com::Unknown> object = com::Registry::Instance().CreateObject(widget.progId);
        EXPECT_TRUE(com::Query<Panelkit::IWidget>(object)) << widget.progId;
        EXPECT_TRUE(object->Supports(widget.defaultInterface)) << widget.progId;
    }
    const com::ClassInfo* persist = com::Registry::Instance().Find("Panelkit.CPersist");
    ASSERT_NE(persist, nullptr);
    // The class can be looked up by name, yet is marked as one that a host does not create itself.
    EXPECT_FALSE(persist->creatable);
    EXPECT_EQ(persist->classId, Panelkit::CPersist::CLSID);
}

TEST(Registration, the_tree_s_default_interface_gives_its_tree_face_late_bound) {
    const com::Ptr<com::Unknown> tree = com::Registry::Instance().CreateObject("Panelkit.QVTreeview");
    const com::Ptr<Panelkit::IQVTreeview> face = com::GetProperty(tree, "QVTreeview").ToObject<Panelkit::IQVTreeview>();
    ASSERT_TRUE(face);
    // The way back from the face has to lead to the same object and not to a second widget.
    EXPECT_TRUE(face->Widget().SameObject(tree));
}

TEST(Registration, late_binding_reaches_a_face_asked_for_by_name_or_id) {
    const com::Ptr<com::Unknown> tree = com::Registry::Instance().CreateObject("Panelkit.QVTreeview");
    // Gives typed access to the object that late binding works on, so the effect of a late-bound
    // call can be read from its control.
    auto* widget = dynamic_cast<Panelkit::QVTreeview*>(tree.Get());
    ASSERT_NE(widget, nullptr);
    // Added to the control directly, so no provider or display object is needed to have something
    // to clear.
    widget->tvContainerNodes()->Add({}, std::nullopt, "a", "A");
    EXPECT_EQ(::test::ErrorOf([&] { com::CallMethod(tree, "Clear"); }).Number(), 438);  // not on the default interface
    // The lower-case name shows that faces are found without regard to case. The same Clear that
    // was refused one line earlier now works, because it belongs to this face.
    com::CallMethod(com::FaceOf(tree, "iwidget"), "Clear");
    EXPECT_EQ(widget->tvContainerNodes()->Count(), 0);
    // Same lookup by interface id in place of the name.
    const com::Variant same = com::GetProperty(com::FaceOf(tree, Panelkit::IQVTreeview::IID), "Widget");
    EXPECT_TRUE(same.ToObject().SameObject(tree));
    std::vector<std::string> names;
    for (const com::FaceInfo* face : com::Faces::Instance().Of(tree)) names.push_back(face->name);
    // Compared as a whole and in order, so one more face listed for this class makes the test fail
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"IQVTreeview", "IWidget"}));
}

TEST(Registration, a_face_the_object_lacks_or_nobody_knows_is_a_type_mismatch) {
    const com::Ptr<com::Unknown> tree = com::Registry::Instance().CreateObject("Panelkit.QVTreeview");
    struct Case {
        com::Ptr<com::Unknown> object;
        const char* face;
        int32_t number;
        const char* detail;
    };
    // Three different refusals: an interface that is known but not answered by a tree, a name
    // nobody registered, and no object at all. The first two give 13, type mismatch; the last
    // gives 424, object required.
    const Case cases[] = {
        {tree, "IQVListview", 13, "the object does not answer 'IQVListview'"},
        {tree, "INothing", 13, "no interface 'INothing'"},
        {nullptr, "IWidget", 424, ""},
    };
    for (const Case& c : cases) {
        const com::Error error = ::test::ErrorOf([&] { com::FaceOf(c.object, c.face); });
        EXPECT_EQ(error.Number(), c.number) << c.face;
        // The source is the same in the three cases, so a caller has to tell them apart by number
        // and description.
        EXPECT_EQ(error.Source(), "Faces");
        EXPECT_NE(error.Description().find(c.detail), std::string::npos) << error.Description();
    }
}
}  // namespace

#include "controls/Locale.h"

namespace {
TEST(Creation, the_item_control_s_font_follows_the_user_s_language) {
    // The override is global and is read while a widget is being made. The tree and the list
    // therefore have to be created before the switch to 1033.
    controls::Locale::SetOverride(1041);  // Japanese
    const auto tree = com::Make<Panelkit::QVTreeview>();
    const auto list = com::Make<Panelkit::QVListview>();
    controls::Locale::SetOverride(1033);
    const auto english = com::Make<Panelkit::QVTreeview>();
    // Ends the override, so that tests running later in this program see the normal locale again.
    controls::Locale::SetOverride(std::nullopt);
    // Checked after the locale has changed twice, which shows that the font is fixed at creation.
    // The array holds raw pointers, so both widgets must outlive the loop.
    for (const controls::Font* font : {tree->tvContainerNodes()->Font().Get(), list->lvItemNodes()->Font().Get()}) {
        // 128 is the Shift-JIS character set of Windows.
        EXPECT_EQ(font->Charset(), 128);
        EXPECT_EQ(font->Size(), 9);
    }
    EXPECT_EQ(english->tvContainerNodes()->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(english->tvContainerNodes()->Font()->Size(), 8);
}
}  // namespace
