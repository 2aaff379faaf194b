// Markupdesk's user controls as a host's form sees them: made by ProgID, each is a platform
// control of its design size that a form holds; the editor manager's index tab holds the two
// outside galleries on their pages, which list the server's items once initialised.
#include "OutsideFixture.h"

#include "support/ControlBelow.h"

#include "interfaces/ClassIds.h"

#include "controls/Form.h"
#include "controls/IndexTab.h"
#include "controls/ListView.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

namespace markupdesk_test {
namespace {
using test::Below;

// Goes through the registry and a query, as a host does that knows only the ProgID and not the
// class.
com::Ptr<controls::Control> ControlByProgId(const char* progId) {
    return com::Query<controls::Control>(com::Registry::Instance().CreateObject(progId));
}

// The defaulted comparison is exact. That works here because the expected positions and sizes are
// whole numbers small enough for a float to hold exactly.
struct Rect {
    float left, top, width, height;
    bool operator==(const Rect&) const = default;
};
Rect RectOf(const controls::Control& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

// The texts of a gallery's list, in the order shown.
std::vector<std::string> Listed(const com::Ptr<controls::Control>& gallery) {
    // The gallery must have a list named lvItems somewhere below it, as the result of the search
    // is used unchecked.
    std::vector<std::string> texts;
    for (const auto& item : Below<controls::ListView>(gallery, "lvItems")->Items()) texts.push_back(item->Text());
    return texts;
}

class ControlFace : public OutsideFixture {};
}  // namespace

TEST_F(ControlFace, each_control_made_by_progid_is_a_control_of_its_design_size_a_form_can_hold) {
    struct Case {
        const char* progId;
        float width, height;
        const char* shows;  // a child control's name
    };
    const Case cases[] = {{"Markupdesk.HTMLEditorManagerUI", 4770, 4215, "GalleryTab"},
                          {"Markupdesk.ConfigHTMLEditorUI", 4800, 3600, "lblInfo"},
                          {"Markupdesk.TestControl", 4800, 2835, "InfoLabel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        const com::Ptr<controls::Control> control = ControlByProgId(c.progId);
        ASSERT_TRUE(control);
        // A control that has not been placed yet sits at 0, 0, so the comparison covers the design
        // size and the untouched position together.
        EXPECT_EQ(RectOf(*control), (Rect{0, 0, c.width, c.height}));
        EXPECT_TRUE(Below<controls::Control>(control, c.shows));
        const auto form = com::Make<controls::Form>();
        form->Add(control);
        // The form must hold the very object that was added, as its last child, and not a wrapper
        // or a copy.
        EXPECT_EQ(form->Children().back(), control);
    }
}

TEST_F(ControlFace, the_managers_pages_hold_the_resource_and_the_control_gallery_in_their_place) {
    const com::Ptr<controls::Control> manager = ControlByProgId("Markupdesk.HTMLEditorManagerUI");
    const com::Ptr<controls::IndexTab> tab = Below<controls::IndexTab>(manager, "GalleryTab");
    ASSERT_TRUE(tab);
    const std::vector<std::pair<int16_t, std::string>> pages{{0, "ResourceGallery"}, {1, "ControlGallery"}};
    for (const auto& [page, gallery] : pages) {
        const auto placed = tab->PageControls(page);
        // Exactly one control per page is required before placed[0] is read. Both galleries take
        // the same rectangle, since only one page shows at a time.
        ASSERT_EQ(placed.size(), 1u) << page;
        EXPECT_EQ(placed[0]->Name(), gallery);
        EXPECT_EQ(RectOf(*placed[0]), (Rect{36, 300, 4560, 3732})) << gallery;
    }
}

TEST_F(ControlFace, the_galleries_on_the_pages_list_the_servers_resources_and_controls) {
    const com::Ptr<controls::Control> manager = ControlByProgId("Markupdesk.HTMLEditorManagerUI");
    // The call is late bound and passes an empty variant where the host has no sub-object to give.
    com::CallMethod(manager, "Init", {Session(), Server(), NodeOf(kChannelGuid), com::Variant(), m_mainWindow, false});
    const com::Ptr<controls::IndexTab> tab = Below<controls::IndexTab>(manager, "GalleryTab");
    EXPECT_EQ(Listed(tab->PageControls(0)[0]), std::vector<std::string>{"logo.png"});
    EXPECT_TRUE(Listed(tab->PageControls(1)[0]).empty()) << "the control gallery waits for its page";
    // Visiting the page is what fills the second list: it is empty just before the click and holds
    // "Calendar" right after it.
    tab->UserClickTab(1);
    EXPECT_EQ(Listed(tab->PageControls(1)[0]), std::vector<std::string>{"Calendar"});
    com::CallMethod(manager, "UnInit");
    // Checked after UnInit, so a failure reported while the galleries are released would count as
    // well.
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

}  // namespace markupdesk_test
