/*
 * Checks how Init and UnInit of the control pair up, called directly and late bound. Init on a
 * template starts the editor manager, which shows as one entry in the gallery call log. A refused
 * or failed Init raises nothing here but leaves an error dialog with the driver, so the tests
 * compare both records after each step.
 */
#include "Markupdesk/TestControl.h"

#include "OutsideFixture.h"

#include "com/Registry.h"
#include "controls/Font.h"

#include <gtest/gtest.h>

using Markupdesk::TestControl;
using markupdesk_test::OutsideFixture;

namespace {
class TestControlTest : public OutsideFixture {
protected:
    void Init(const std::string& nodeGuid) {
        bool readOnly = false;
        m_control->Init(Session(), Server(), NodeOf(nodeGuid), m_subObject, m_mainWindow, readOnly);
    }
    // Copies the whole log without filtering, so a size check also proves that no other gallery
    // call was recorded.
    std::vector<outside::GalleryCall> Starts() const { return outside::GalleryCalls(); }

    com::Ptr<TestControl> m_control = com::Make<TestControl>();
    com::Ptr<com::Unknown> m_subObject = com::Make<controls::Font>();  // any object
};
}  // namespace

TEST_F(TestControlTest, init_starts_the_editor_manager_on_the_template) {
    Init(markupdesk_test::kTemplateGuid);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].object, "EditorManager");
    // The manager's arguments are not Init's one for one: Init takes the sub-object fourth, while
    // the manager gets the main window in that place, at args[3].
    EXPECT_TRUE(starts[0].args[0].ToObject().SameObject(Session()));
    EXPECT_TRUE(starts[0].args[1].ToObject().SameObject(Server()));
    EXPECT_TRUE(starts[0].args[2].ToObject().SameObject(NodeOf(markupdesk_test::kTemplateGuid)));
    EXPECT_TRUE(starts[0].args[3].ToObject().SameObject(m_mainWindow));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(TestControlTest, second_init_is_refused_until_uninit) {
    Init(markupdesk_test::kTemplateGuid);
    Init(markupdesk_test::kTemplateGuid);
    EXPECT_EQ(ErrorDetails(), std::vector{LocalDetails("ERROR: Init called without UnInit.", "TestControl::Init")});
    m_control->UnInit();
    Init(markupdesk_test::kTemplateGuid);
    EXPECT_EQ(Starts().size(), 2u) << "the same manager started anew";
    // Still the one dialog from the refused second call, so the Init after UnInit went through
    // without a report.
    EXPECT_EQ(m_driver.ErrorDialogs().size(), 1u);
}

// The control counts as initialised before the node's type is checked. A caller whose Init failed
// this way must therefore call UnInit before trying again, even with a proper template.
TEST_F(TestControlTest, a_node_that_is_not_a_template_is_reported_and_keeps_the_control_initialised) {
    Init(markupdesk_test::kChannelGuid);
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(ErrorDetails(), std::vector{LocalDetails("Type mismatch", "TestControl::Init")});
    Init(markupdesk_test::kTemplateGuid);
    EXPECT_EQ(ErrorDetails().back(), LocalDetails("ERROR: Init called without UnInit.", "TestControl::Init"));
    EXPECT_TRUE(Starts().empty());
}

TEST_F(TestControlTest, uninit_before_init_does_nothing) {
    m_control->UnInit();
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
    // The unmatched UnInit must leave nothing behind that would make this first Init look like a
    // second one.
    Init(markupdesk_test::kTemplateGuid);
    EXPECT_EQ(Starts().size(), 1u);
}

TEST_F(TestControlTest, host_creates_it_by_progid_and_calls_it_late_bound) {
    com::Ptr<com::Unknown> control = com::Registry::Instance().CreateObject("Markupdesk.TestControl");
    // The arguments stand in Init's own order, and the Empty one takes the sub-object's place,
    // which shows that a host may leave it out.
    std::vector<com::Variant> args{Session(), Server(), NodeOf(markupdesk_test::kTemplateGuid), com::Variant(),
                                   m_mainWindow, false};
    com::Invoke(control, "Init", com::CallKind::Method, args);
    com::CallMethod(control, "UnInit");
    EXPECT_EQ(Starts().size(), 1u);
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}
