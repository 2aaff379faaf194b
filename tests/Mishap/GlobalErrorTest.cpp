/*
 * Checks the error message box, the property by which the object hands out itself, and the class's
 * registry entry. For the box, a test queues the user's answers with the scripted driver, calls
 * ShowErrorMessage, and then compares both the returned answer and the recorded text, title and
 * style. The shared object from Global and a separately created one are both used, because each
 * has to answer for itself. The last test does without a driver to see the failure reach the
 * caller.
 */
#include "Mishap/GlobalError.h"

#include "com/Dispatch.h"
#include "com/Registry.h"
#include "controls/ScriptedUserDriver.h"

#include <gtest/gtest.h>

namespace {
using controls::ScriptedUserDriver;
namespace mb = controls::mb;
using Mishap::eQUORVANE_DIALOGS;

constexpr const char* kTitle = "Calvenne Quorvane Site Deploy";

class GlobalErrorTest : public ::testing::Test {
protected:
    ScriptedUserDriver m_user;
    controls::ScopedUserDriver m_installed{m_user};
};

// What the caller asks for, what the scripted user answers, and the style the box must have been
// shown with.
struct StyleCase {
    int32_t requiredButtons;
    int32_t answer;
    int32_t shownStyle;
};

TEST_F(GlobalErrorTest, message_box_carries_the_stop_icon_whatever_the_caller_passed) {
    // The icon is joined to the caller's style by bits, so passing it already changes nothing, and
    // the default button survives. The last row writes the icon as 16 to pin the number itself and
    // not just the name.
    const StyleCase cases[] = {
        {mb::OkOnly, mb::Ok, mb::Critical},
        {mb::YesNo, mb::Yes, mb::YesNo | mb::Critical},
        {mb::YesNo, mb::No, mb::YesNo | mb::Critical},
        {mb::Critical, mb::Ok, mb::Critical},
        {mb::YesNoCancel | mb::DefaultButton2 | mb::Critical, mb::Cancel, mb::YesNoCancel | mb::DefaultButton2 | 16},
    };
    // All answers are queued before the first call, so they must be handed out in the order of the
    // cases: the second call gets Yes and the third No, though both pass the same buttons.
    for (const StyleCase& c : cases) m_user.QueueMessageBox(c.answer);
    for (const StyleCase& c : cases)
        EXPECT_EQ(Mishap::GlobalError::Global()->ShowErrorMessage("Deploy failed", eQUORVANE_DIALOGS::SiteDeploy,
                                                                  c.requiredButtons),
                  c.answer);
    // Stops the test here on a wrong count, because the loop indexes the recorded boxes by case
    // number.
    ASSERT_EQ(m_user.MessageBoxes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(m_user.MessageBoxes()[i].style, cases[i].shownStyle) << i;
        EXPECT_EQ(m_user.MessageBoxes()[i].text, "Deploy failed");
        EXPECT_EQ(m_user.MessageBoxes()[i].title, kTitle);
    }
}

TEST_F(GlobalErrorTest, every_dialog_value_and_an_empty_message_give_the_site_deploy_title) {
    m_user.QueueMessageBox(mb::Ok);
    m_user.QueueMessageBox(mb::Ok);
    auto global = Mishap::GlobalError::Global();
    global->ShowErrorMessage("", eQUORVANE_DIALOGS::SiteDeploy, mb::OkOnly);
    // The cast passes a bare number as the dialog value; the title must not depend on it.
    global->ShowErrorMessage("x", static_cast<eQUORVANE_DIALOGS>(42), mb::OkOnly);
    ASSERT_EQ(m_user.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_user.MessageBoxes()[0].text, "");
    EXPECT_EQ(m_user.MessageBoxes()[0].title, kTitle);
    EXPECT_EQ(m_user.MessageBoxes()[1].title, kTitle);
}

TEST_F(GlobalErrorTest, mishap_display_reaches_the_object_it_is_called_on) {
    auto global = Mishap::GlobalError::Global();
    EXPECT_TRUE(global->MishapDisplay().SameObject(global));
    EXPECT_TRUE(Mishap::GlobalError::Global().SameObject(global));

    // A created object is separate from the shared one, and its property must lead back to itself.
    // Returning the shared object would pass the check above but fail here.
    com::Ptr<com::Unknown> own = com::Registry::Instance().CreateObject("Mishap.GlobalError");
    EXPECT_FALSE(own.SameObject(global));
    com::Ptr<com::Unknown> display = com::GetProperty(own, "MishapDisplay").ToObject();
    EXPECT_TRUE(display.SameObject(own));

    m_user.QueueMessageBox(mb::No);
    // Late bound, the dialog value arrives as a plain 0 and the answer comes back inside a
    // Variant.
    EXPECT_EQ(com::CallMethod(display, "ShowErrorMessage", {"Overwrite?", 0, mb::YesNo}).ToLong(), mb::No);
    ASSERT_EQ(m_user.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_user.MessageBoxes()[0].style, mb::YesNo | mb::Critical);
}

// Clients that were built against these identifiers find the class by them, so they are compared
// as literal text and must not change.
TEST_F(GlobalErrorTest, class_is_registered_creatable_with_its_identifiers) {
    const com::ClassInfo* info = com::Registry::Instance().Find("Mishap.GlobalError");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->classId.ToString(), "{F695E781-A1E8-11D3-84F6-00C04F4D5DD6}");
    EXPECT_EQ(info->defaultInterface.ToString(), "{3F9E9D42-A2D8-11D3-84F6-00C04F4D5DD6}");
    EXPECT_EQ(info->typeLibrary.ToString(), "{F695E77F-A1E8-11D3-84F6-00C04F4D5DD6}");
    EXPECT_TRUE(info->creatable);
}

// A plain TEST, so no fixture installs a driver. It relies on the scoped installations of other
// tests having ended with them.
TEST(GlobalErrorWithoutDriver, a_failing_message_box_passes_to_the_caller) {
    try {
        Mishap::GlobalError::Global()->ShowErrorMessage("x", eQUORVANE_DIALOGS::SiteDeploy, mb::OkOnly);
        FAIL() << "no error";
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), controls::NoUserDriver);
    }
}
}  // namespace
