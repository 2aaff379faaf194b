/*
 * Exercises forms, their default and cancel buttons, message boxes, file dialogs and menus without
 * a person at the screen. Where code would wait for a person, the test queues the answers on a
 * ScriptedUserDriver first, installs it through ScopedUserDriver, runs the call and then reads
 * back what the driver recorded. Tests that need no wait act through the User... methods directly
 * and collect the raised events in a local vector. Handlers capture test locals by reference, so
 * those locals must outlive the last action that can raise an event.
 */
#include "controls/CommandButton.h"
#include "controls/CommonDialog.h"
#include "controls/Form.h"
#include "controls/Menu.h"
#include "controls/MessageBox.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/TextBox.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace controls;
using controls_test::ExpectError;

namespace {

// A small find dialog: a text box, a default and a cancel button that hide the form.
struct Dialog {
    Dialog() {
        ok->SetDefault(true);
        cancel->SetCancel(true);
        form->Add(text);
        form->Add(ok);
        form->Add(cancel);
        // Captures this, so a Dialog must not be copied or moved while its buttons can still be
        // clicked. Hiding the form is what lets a modal show end normally.
        ok->Click.Connect([this] {
            pressed = "ok";
            form->Hide();
        });
        cancel->Click.Connect([this] {
            pressed = "cancel";
            form->Hide();
        });
    }
    com::Ptr<Form> form = com::Make<Form>("Find");
    com::Ptr<TextBox> text = com::Make<TextBox>();
    com::Ptr<CommandButton> ok = com::Make<CommandButton>("Find Next");
    com::Ptr<CommandButton> cancel = com::Make<CommandButton>("Cancel");
    // Holds the last button pressed and is not cleared between shows, so a second show overwrites
    // the first result.
    std::string pressed;
};

}  // namespace

TEST(UserDriver, without_a_driver_every_wait_for_a_person_fails_at_once) {
    // A driver left installed by another test would answer the waits below, so the test stops here
    // if there is one.
    ASSERT_EQ(InstalledUserDriver(), nullptr);
    Dialog dialog;
    ExpectError(NoUserDriver, [&] { dialog.form->ShowModal(); });
    // The failed modal show must not leave the form on screen.
    EXPECT_FALSE(dialog.form->Visible());
    ExpectError(NoUserDriver, [] { MessageBox::Show("Hello"); });
    ExpectError(NoUserDriver, [] { com::Make<CommonDialog>()->ShowOpen(); });
}

TEST(UserDriver, modal_show_is_driven_by_the_scripted_driver_and_keys_reach_default_and_cancel) {
    ScriptedUserDriver driver;
    // Declared after driver, so it is destroyed first, while the driver it refers to still exists.
    ScopedUserDriver installed(driver);
    Dialog dialog;
    // The answers are used in the order queued, one for each ShowModal. They run inside that call,
    // which is why visibility and modality can be checked here and not after it returns.
    driver.QueueModal([&](Form& form) {
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.IsModal());
        dialog.text->UserType("abc");
        form.UserPressEnter();
    });
    driver.QueueModal([](Form& form) { form.UserPressEscape(); });
    dialog.form->ShowModal();
    EXPECT_EQ(dialog.pressed, "ok");
    EXPECT_EQ(dialog.text->Text(), "abc");
    EXPECT_FALSE(dialog.form->Visible());
    // The same form is shown again. Escape must turn pressed from "ok" into "cancel", so a stale
    // value from the first show cannot pass.
    dialog.form->ShowModal();
    EXPECT_EQ(dialog.pressed, "cancel");
    EXPECT_EQ(driver.ModalForms(), (std::vector<std::string>{"Find", "Find"}));
    EXPECT_TRUE(driver.AllAnswersUsed());
}

TEST(UserDriver, a_modal_answer_that_leaves_the_form_open_fails_instead_of_hanging) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    Dialog dialog;
    // With its default button disabled, Enter runs no click handler, so nothing hides the form and
    // the queued answer returns with it still open.
    dialog.ok->SetEnabled(false);
    driver.QueueModal([](Form& form) { form.UserPressEnter(); });  // the default button is disabled
    ExpectError(com::err::InvalidArgument, [&] { dialog.form->ShowModal(); });
    EXPECT_FALSE(dialog.form->Visible());
    // The single answer was used up by the first call, so this one fails for another reason with
    // the same error number.
    ExpectError(com::err::InvalidArgument, [&] { dialog.form->ShowModal(); });  // no answer queued
}

TEST(UserDriver, message_box_style_title_and_result_are_recorded) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    driver.QueueMessageBox(mb::No);
    EXPECT_EQ(MessageBox::Show("Cannot find x", mb::YesNo | mb::Information, "Calvenne Quorvane"), mb::No);
    // An assertion that stops the test, since the lines below index the first record.
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, "Cannot find x");
    // The two style flags combined: 4 for YesNo plus 64 for Information.
    EXPECT_EQ(driver.MessageBoxes()[0].style, 68);
    EXPECT_EQ(driver.MessageBoxes()[0].title, "Calvenne Quorvane");
    EXPECT_EQ(driver.Order(), (std::vector<ScriptedUserDriver::Kind>{ScriptedUserDriver::Kind::MessageBox}));
}

TEST(Form, unload_asks_query_unload_then_unloading_and_either_may_cancel) {
    Dialog dialog;
    dialog.form->Show();
    std::vector<std::string> events;
    bool cancelQuery = true;
    // Reads cancelQuery by reference at the time of the event, so one handler refuses the first
    // close and allows the second.
    dialog.form->QueryUnload.Connect([&](bool& cancel, UnloadMode mode) {
        events.push_back("query " + std::to_string(static_cast<int>(mode)));
        cancel = cancelQuery;
    });
    dialog.form->Unloading.Connect([&](bool&) { events.push_back("unload"); });
    // Refused at the query step, so Unloading is not raised and the form stays loaded.
    EXPECT_FALSE(dialog.form->Unload());
    EXPECT_TRUE(dialog.form->IsLoaded());
    cancelQuery = false;
    dialog.form->UserClose();
    EXPECT_FALSE(dialog.form->IsLoaded());
    EXPECT_FALSE(dialog.form->Visible());
    // The mode tells who asked: 1 for the Unload call in code, 0 for the user's close box.
    // "unload" appears once, because only the second attempt got past the query.
    EXPECT_EQ(events, (std::vector<std::string>{"query 1", "query 0", "unload"}));
}

TEST(Form, activate_comes_on_show_and_on_coming_back_from_another_form_not_when_the_program_regains_focus) {
    const com::Ptr<Form> first = com::Make<Form>("First");
    const com::Ptr<Form> second = com::Make<Form>("Second");
    std::vector<std::string> activated;
    first->Activate.Connect([&] { activated.push_back("first"); });
    second->Activate.Connect([&] { activated.push_back("second"); });
    first->Show();
    // The first form is still the active one within the program, so this adds no entry.
    first->UserActivate();  // back from another program
    second->Show();
    first->UserActivate();  // back from the second form
    first->UserActivate();
    second->Hide();
    second->Show();         // shown again
    // In order: the first Show, the second form's Show, the return to the first form, and the
    // second form's last Show. The repeated UserActivate calls on the already active first form
    // add nothing.
    EXPECT_EQ(activated, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST(CommonDialog, chosen_file_gets_the_default_extension_and_cancel_is_reported) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    auto dialog = com::Make<CommonDialog>();
    dialog->SetDialogTitle("Configure HTML Editor");
    dialog->SetFilter("Programs (*.exe)|*.exe|All Files (*.*)|*.*");
    dialog->SetDefaultExt(".exe");
    dialog->SetFlags(cdl::HideReadOnly | cdl::PathMustExist);
    dialog->SetInitDir("/opt/");
    // Three answers for the three dialogs below: open gets the file, save and the second open are
    // cancelled.
    driver.QueueFile("/opt/editor");
    driver.QueueFileCancel();
    driver.QueueFileCancel();
    EXPECT_TRUE(dialog->ShowOpen());
    // The default extension was set with its dot, and the name still gets a single dot.
    EXPECT_EQ(dialog->FileName(), "/opt/editor.exe");
    EXPECT_EQ(dialog->FileTitle(), "editor.exe");
    EXPECT_FALSE(dialog->ShowSave());
    EXPECT_TRUE(dialog->Cancelled());
    // Cancelling keeps the name from the previous successful choice.
    EXPECT_EQ(dialog->FileName(), "/opt/editor.exe");
    // From here a cancel is raised as error 32755 instead of being returned as false.
    dialog->SetCancelError(true);
    ExpectError(32755, [&] { dialog->ShowOpen(); });
    // Cancelled dialogs are recorded too.
    ASSERT_EQ(driver.FileDialogs().size(), 3u);
    const FileDialogRequest& first = driver.FileDialogs()[0];
    EXPECT_EQ(first.kind, FileDialogKind::Open);
    EXPECT_EQ(first.title, "Configure HTML Editor");
    // HideReadOnly is 0x4 and PathMustExist is 0x800, together 0x804.
    EXPECT_EQ(first.flags, 0x804);
    EXPECT_EQ(first.initDir, "/opt/");
    EXPECT_EQ(driver.FileDialogs()[1].kind, FileDialogKind::Save);
    // The save dialog opened with the name chosen before it, extension included.
    EXPECT_EQ(driver.FileDialogs()[1].fileName, "/opt/editor.exe");
}

TEST(CommonDialog, an_existing_file_picked_to_open_keeps_its_name_without_the_default_extension) {
    ScriptedUserDriver driver;
    ScopedUserDriver installed(driver);
    auto dialog = com::Make<CommonDialog>();
    dialog->SetDefaultExt(".exe");
    // Must exist on the machine that runs the test, since an existing file is what keeps open from
    // adding the extension.
    const std::string program = "/bin/sh";  // programs here carry no extension
    driver.QueueFile(program);
    driver.QueueFile(program);
    EXPECT_TRUE(dialog->ShowOpen());
    EXPECT_EQ(dialog->FileName(), program);
    EXPECT_TRUE(dialog->ShowSave());  // a name typed to save still gets the extension
    EXPECT_EQ(dialog->FileName(), program + ".exe");
}

TEST(Form, a_click_handler_may_unload_and_release_the_form_that_holds_the_button) {
    com::Ptr<Form> form = com::Make<Form>("Viewer");
    auto close = com::Make<CommandButton>("Close");
    form->Add(close);
    // Captures the test's own pointer by reference, so the reset inside the handler empties that
    // variable. Unload comes first because it needs the pointer.
    close->Click.Connect([&form] {
        form->Unload();
        form.Reset();  // the last reference besides the ones the click keeps
    });
    form->Show();
    // Keeps the button alive for the call below, so that it is the form, not the button, that
    // loses its last outside holder during the click.
    const com::Ptr<CommandButton> button = close;
    close.Reset();
    button->UserClick();
    EXPECT_FALSE(form);
}

TEST(Menu, an_item_click_passes_its_index_to_the_array_handler) {
    auto menu = com::Make<Menu>("&File", "mnuFileItem", std::vector<std::string>{"Save &As", "&Print", "&Close"});
    std::vector<int> clicked;
    menu->Click.Connect([&](int16_t index) { clicked.push_back(index); });
    menu->UserClick(1);
    menu->SetEnabled(false);
    // The menu is disabled, so this valid index raises no click.
    menu->UserClick(2);
    // Valid indexes are 0 to 2. The range is checked even while the menu is disabled.
    ExpectError(com::err::SubscriptOutOfRange, [&] { menu->UserClick(3); });
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    EXPECT_EQ(menu->ItemCaption(2), "&Close");
}
