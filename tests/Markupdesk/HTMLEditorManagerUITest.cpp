/*
 * Checks when and with which arguments the editor manager calls its resource and control
 * galleries. Do turns a step into a call on the manager or a click on its tab; the galleries
 * record the calls they get, and GallerySequence turns the record into strings that a test
 * compares with the expected order. Faults planned for single calls show that a failure is
 * reported in an error dialog and what state the manager is left in. The record is shared by all
 * managers, so a test that compares in several rounds clears it in between.
 */
#include "Markupdesk/HTMLEditorManagerUI.h"

#include "OutsideFixture.h"

#include "com/Registry.h"
#include "controls/Font.h"

#include <gtest/gtest.h>

#include <cstdio>

using Markupdesk::HTMLEditorManagerUI;
using markupdesk_test::OutsideFixture;

namespace {
enum class Step { Init, UnInit, Resources, Controls };

constexpr char kInitTwice[] = "ERROR: Init called without UnInit.";

std::string Hex(com::DispId id) {
    // Room for the eight hex digits of a 32-bit id and the closing zero: 0x60030000 becomes
    // "60030000".
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(id));
    return text;
}

// Each gallery call as "ResourceGallery 60030000".
std::vector<std::string> GallerySequence() {
    std::vector<std::string> sequence;
    for (const outside::GalleryCall& call : outside::GalleryCalls())
        sequence.push_back(call.object + " " + Hex(call.id));
    return sequence;
}

class ManagerTest : public OutsideFixture {
protected:
    void Do(Step step) {
        // The host asks for read-only on purpose, so that a test can show that the galleries are
        // still told read-write.
        bool readOnly = true;
        switch (step) {
        case Step::Init:
            m_manager->Init(Session(), Server(), NodeOf(markupdesk_test::kTemplateGuid), m_subObject, m_mainWindow,
                            readOnly);
            break;
        case Step::UnInit: m_manager->UnInit(); break;
        case Step::Resources: m_manager->GalleryTab()->UserClickTab(HTMLEditorManagerUI::ResourcesPage); break;
        case Step::Controls: m_manager->GalleryTab()->UserClickTab(HTMLEditorManagerUI::ControlsPage); break;
        }
    }
    // A planned fault strikes once: the tests below expect the same call to succeed when it is
    // repeated. The failed call is recorded like any other.
    void Plan(const char* gallery, com::DispId id, const char* description) {
        outside::GalleryFaults().push_back({gallery, id, com::Error(1001, "Gallery", description)});
    }

    com::Ptr<HTMLEditorManagerUI> m_manager = com::Make<HTMLEditorManagerUI>();
    com::Ptr<com::Unknown> m_subObject = com::Make<controls::Font>();  // any object
};

// Init makes the calls R0 and R1, and the first visit to the controls page makes C0. UnInit makes
// R2, followed by C1 only if the control gallery was started.
constexpr char R0[] = "ResourceGallery 60030000";
constexpr char R1[] = "ResourceGallery 60030001";
constexpr char R2[] = "ResourceGallery 60030002";
constexpr char C0[] = "ControlGallery 60030000";
constexpr char C1[] = "ControlGallery 60030001";
}  // namespace

TEST_F(ManagerTest, galleries_are_called_in_the_fixed_order) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> calls;
    };
    // In the second case Init gives R0 and R1, the first visit to Controls gives C0, going back
    // and forth adds nothing, and UnInit gives R2 and C1. The last case shows that the control
    // gallery does not wait for Init: C0 comes before R0, and UnInit still releases both.
    const Case cases[] = {
        {"init and uninit leave the control gallery alone", {Step::Init, Step::UnInit}, {R0, R1, R2}},
        {"the control gallery starts on the first visit of its page",
         {Step::Init, Step::Controls, Step::Resources, Step::Controls, Step::UnInit},
         {R0, R1, C0, R2, C1}},
        {"uninit before init does nothing", {Step::UnInit}, {}},
        {"a second init changes nothing", {Step::Init, Step::Init}, {R0, R1}},
        {"init may follow uninit", {Step::Init, Step::UnInit, Step::Init, Step::Controls, Step::UnInit},
         {R0, R1, R2, R0, R1, C0, R2, C1}},
        {"a second uninit releases nothing", {Step::Init, Step::Controls, Step::UnInit, Step::UnInit},
         {R0, R1, C0, R2, C1}},
        {"the controls page visited before init", {Step::Controls, Step::Init, Step::UnInit}, {C0, R0, R1, R2, C1}},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty record and a new manager. The record is cleared before
        // the old manager is let go, so a gallery call made on its destruction would show up in
        // the next case.
        outside::GalleryCalls().clear();
        m_manager = com::Make<HTMLEditorManagerUI>();
        for (Step step : c.steps) Do(step);
        EXPECT_EQ(GallerySequence(), c.calls) << c.name;
    }
}

TEST_F(ManagerTest, galleries_get_the_host_objects_without_sub_object_and_read_write) {
    Do(Step::Init);
    Do(Step::Controls);
    Do(Step::UnInit);
    const auto node = NodeOf(markupdesk_test::kTemplateGuid);
    const auto& calls = outside::GalleryCalls();
    ASSERT_EQ(calls.size(), 5u);
    // Calls 0 to 2 are R0, R1 and C0, which take the six host arguments. Calls 3 and 4 are the
    // releases R2 and C1, which take none.
    for (std::size_t i : {0u, 1u, 2u}) {
        const std::vector<com::Variant>& args = calls[i].args;
        ASSERT_EQ(args.size(), 6u) << calls[i].member;
        EXPECT_TRUE(args[0].ToObject().SameObject(Session()));
        EXPECT_TRUE(args[1].ToObject().SameObject(Server()));
        EXPECT_TRUE(args[2].ToObject().SameObject(node));
        // The galleries get an object variant that holds no object, which is not the same as an
        // empty variant.
        EXPECT_TRUE(args[3].IsObject());
        EXPECT_FALSE(args[3].ToObject()) << "no sub-object, whatever the host passed";
        EXPECT_TRUE(args[4].ToObject().SameObject(m_mainWindow));
        EXPECT_EQ(args[5].Type(), com::VarType::Boolean);
        EXPECT_FALSE(args[5].ToBool()) << "read-write, whatever the host passed";
    }
    EXPECT_TRUE(calls[3].args.empty());
    EXPECT_TRUE(calls[4].args.empty());
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(ManagerTest, second_init_is_reported_once_and_the_first_stays_in_force) {
    Do(Step::Init);
    Do(Step::Init);
    EXPECT_EQ(ErrorDetails(), std::vector{LocalDetails(kInitTwice, "HTMLEditorManagerUI::Init")});
    Do(Step::UnInit);
    // The refused Init reaches no gallery, and a single UnInit is enough to release what the first
    // one set up.
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R1, R2}));
    EXPECT_EQ(m_driver.ErrorDialogs().size(), 1u);
}

TEST_F(ManagerTest, a_failing_release_is_reported_and_the_next_release_still_runs) {
    Plan("ResourceGallery", 0x60030002, "resource release failed");
    Plan("ControlGallery", 0x60030001, "control release failed");
    Do(Step::Init);
    Do(Step::Controls);
    Do(Step::UnInit);
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R1, C0, R2, C1}));
    EXPECT_EQ(ErrorDetails(), (std::vector{LocalDetails("resource release failed", "HTMLEditorManagerUI::UnInit"),
                                           LocalDetails("control release failed", "HTMLEditorManagerUI::UnInit")}));
    // With the record cleared, R0 and R1 can only come from the new Init: the second UnInit finds
    // nothing left to release, even though both releases had failed.
    outside::GalleryCalls().clear();
    Do(Step::UnInit);
    Do(Step::Init);
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R1})) << "released all the same, and uninitialised";
    EXPECT_EQ(m_driver.ErrorDialogs().size(), 2u);
}

TEST_F(ManagerTest, a_failing_init_is_reported_and_leaves_the_control_uninitialised) {
    Plan("ResourceGallery", 0x60030000, "prepare failed");
    Do(Step::Init);
    EXPECT_EQ(ErrorDetails(), std::vector{LocalDetails("prepare failed", "HTMLEditorManagerUI::Init")});
    Do(Step::UnInit);
    Do(Step::Init);
    // The first R0 fails, so R1 is not called and UnInit has nothing to release. The second Init
    // then runs in full, as R0 and R1.
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R0, R1}));
    EXPECT_EQ(m_driver.ErrorDialogs().size(), 1u) << "the second Init is not refused";
}

TEST_F(ManagerTest, a_failing_page_switch_is_reported_and_tried_again_on_the_next_visit) {
    Plan("ControlGallery", 0x60030000, "control gallery failed");
    Do(Step::Init);
    Do(Step::Controls);
    EXPECT_EQ(ErrorDetails(),
              std::vector{LocalDetails("control gallery failed", "HTMLEditorManagerUI::GalleryTab_Switch")});
    // Leaving the page and coming back makes the second visit. C0 is therefore recorded twice,
    // while C1 follows only once on UnInit.
    Do(Step::Resources);
    Do(Step::Controls);
    Do(Step::UnInit);
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R1, C0, C0, R2, C1}));
}

// A session whose error records cannot be read: the report's lookup fails.
class RecordlessSession final : public com::Object<RecordlessSession, ox::Session> {
public:
    // The setters accept everything silently, so Init succeeds with this session and the trouble
    // starts only when an error is looked up for a report.
    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string&) override {
        throw com::Error(2002, "RecordlessSession", "the error records are out of reach");
    }
};

TEST_F(ManagerTest, a_page_switch_whose_report_fails_too_lets_nothing_escape_and_shows_the_first_failure) {
    Plan("ControlGallery", 0x60030000, "control gallery failed");
    bool readOnly = false;
    m_manager->Init(com::Make<RecordlessSession>(), Server(), NodeOf(markupdesk_test::kTemplateGuid), m_subObject,
                    m_mainWindow, readOnly);
    EXPECT_NO_THROW(Do(Step::Controls));
    // The dialog must show the gallery's failure, the cause the person needs to know, and not the
    // lookup error 2002 raised while reporting it.
    EXPECT_EQ(ErrorDetails(),
              std::vector{LocalDetails("control gallery failed", "HTMLEditorManagerUI::GalleryTab_Switch")});
}

TEST_F(ManagerTest, host_creates_it_by_progid_and_calls_it_late_bound) {
    com::Ptr<com::Unknown> control = com::Registry::Instance().CreateObject("Markupdesk.HTMLEditorManagerUI");
    std::vector<com::Variant> args{Session(), Server(), NodeOf(markupdesk_test::kTemplateGuid), com::Variant(),
                                   m_mainWindow, true};
    com::Invoke(control, "Init", com::CallKind::Method, args);
    com::CallMethod(control, "UnInit");
    // R2 at the end proves that the late-bound UnInit reached the same control that Init had set
    // up.
    EXPECT_EQ(GallerySequence(), (std::vector<std::string>{R0, R1, R2}));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

// Needs neither a session nor a server: the tab captions, the starting page and the size are in
// place as soon as the control is made.
TEST(ManagerFace, shows_the_two_gallery_pages) {
    const auto manager = com::Make<HTMLEditorManagerUI>();
    EXPECT_EQ(manager->GalleryTab()->Caption(), "Resources|Controls");
    EXPECT_EQ(manager->GalleryTab()->CurrTab(), HTMLEditorManagerUI::ResourcesPage);
    EXPECT_EQ(manager->Face()->Width(), 4770);
    EXPECT_EQ(manager->Face()->Height(), 4215);
}
