// A real run: the host's sample dialog definition shows a control created by ProgID around a
// modal framework dialog that the host created late-bound, and the clicked button comes back.
#include "HostFrame.h"
#include "ProbeControl.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {
using formwork_test::ProbeControl;

class SampleDialogTest : public formwork_test::HostFrameTest {
protected:
    SampleDialogTest() : HostFrameTest(SAMPLES_DIR) { ProbeControl::Inits().clear(); }
};

TEST_F(SampleDialogTest, the_sample_definition_shows_the_control_and_the_clicked_button_is_read_back) {
    com::Ptr<com::Unknown> dialog = com::Registry::Instance().CreateObject("Formwork.CModalFrameworkDlg");
    com::Ptr<com::Unknown> shown;
    User().QueueFramedDialog([&](const controls::FramedDialogRequest& request) {
        shown = request.control;
        EXPECT_EQ(request.title, "Choose an editor");
        EXPECT_EQ(request.buttons, (std::vector<std::string>{"OK", "Cancel", "Help"}));
        EXPECT_EQ(request.width, 9000);   // the caller's width
        EXPECT_EQ(request.height, 5400);  // the definition's height
        return std::vector<bool>{false, true, false};
    });
    com::CallMethod(dialog, "ShowModalDialog",
                    {com::Variant(), com::Variant(), com::Variant(), com::Variant(), com::Variant(Main()),
                     ProbeControl::ProgId, "Choose an editor", int32_t{9000}});

    ASSERT_EQ(ProbeControl::Inits().size(), 1u);
    EXPECT_TRUE(com::Query<formwork_test::IProbeControl>(shown));
    EXPECT_FALSE(com::CallMethod(dialog, "ButtonClicked", {0}).ToBool());
    EXPECT_EQ(com::CallMethod(dialog, "ButtonClicked", {1}).ToLong(), -1);  // True at the late-bound edge
    EXPECT_FALSE(com::CallMethod(dialog, "ButtonClicked", {2}).ToBool());
}
}  // namespace
