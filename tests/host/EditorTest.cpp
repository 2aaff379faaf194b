// The HTML editor commands: choosing the editor through Markupdesk's selection dialog, kept in the
// settings store, and the galleries of the editor manager in a modal framework dialog.
#include "HostFixture.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/Label.h"

#include "host/WidgetModels.h"

#include "Markupdesk/HTMLEditorManagerUI.h"

namespace host_test {
namespace {

using ::testing::HasSubstr;

// Chooses an editor, reopens the host and expects the choice to be there still, both in the dump
// and in the selection dialog's own label.
TEST_F(HostFixture, a_chosen_editor_is_kept_and_shown_as_the_current_one_next_run) {
    EXPECT_EQ(Run("dump editor\n"), "> dump editor\nHTML editor: (none chosen)\n");
    Run("editor /bin/sh\n");
    ASSERT_EQ(m_driver.ModalForms(), std::vector<std::string>{"Select HTML Editor"});
    Reopen();
    EXPECT_EQ(Run("dump editor\n"), "> dump editor\nHTML editor: /bin/sh\n");
    std::string shownAsCurrent;
    // The queued answer reads the label while the dialog is still up and then cancels, so one run
    // checks both what was shown and that cancelling keeps the editor.
    m_driver.QueueModal([&](controls::Form& form) {
        const com::Ptr<controls::Control> face(&form);
        shownAsCurrent = deskhost::ControlNamed<controls::Label>(face, "lblCurrPath")->Caption();
        deskhost::ControlNamed<controls::CommandButton>(face, "btnCancel")->UserClick();
    });
    Host().ChooseEditor();
    EXPECT_EQ(shownAsCurrent, "/bin/sh");
    EXPECT_EQ(Host().Editor().Current(), "/bin/sh") << "a cancelled choice keeps the current editor";
}

TEST_F(HostFixture, a_path_the_dialog_refuses_keeps_the_current_editor) {
    Run("editor /bin/sh\n");
    std::istringstream script("editor /no/such/editor\n");
    // The script is handed to the runner directly because its result matters here: the refused
    // path makes it return 1.
    EXPECT_EQ(m_runner->Run(script), 1);
    EXPECT_THAT(m_out.str(), HasSubstr("line 1: the dialog did not accept '/no/such/editor' as the HTML editor\n"));
    EXPECT_EQ(Host().Editor().Current(), "/bin/sh");
}

TEST_F(HostFixture, galleries_show_the_editor_manager_in_the_framework_dialog_of_the_definition) {
    EXPECT_EQ(Run("galleries\n"),
              "> galleries\nframed dialog \"Galleries\" showing the editor manager, buttons: OK Cancel Help\n"
              "  Resources: Logo, Team Photo, Banner, Icon Set, Annual Report, Price List, Readme, Broken Upload, "
              "Intro Video, Jingle\n"
              "  Controls: Search Box, Login Form, Navigation Bar\n");
    ASSERT_EQ(m_driver.FramedDialogs().size(), 1u);
    const controls::FramedDialogRequest& shown = m_driver.FramedDialogs()[0];
    EXPECT_EQ(shown.height, 5400);  // samples/dialog.axs
    // The query gives null for a control without this interface, so this proves that the framed
    // control is the editor manager.
    EXPECT_TRUE(com::Query<Markupdesk::IHTMLEditorManagerUI>(shown.control));
    // One flag for each button in the order OK, Cancel, Help, so this answer presses Cancel.
    // ShowGalleries must hand the flags back unchanged.
    m_driver.QueueFramedDialog(std::vector<bool>{false, true, false});
    EXPECT_EQ(Host().Editor().ShowGalleries(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

}  // namespace
}  // namespace host_test
