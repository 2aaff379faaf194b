// The Browse button: the file dialogs in the two file modes, the gallery selection dialog in the
// server mode, and the refusals.
#include "ControlFixture.h"

#include "controls/Form.h"
#include "controls/TreeView.h"

namespace itemselect_test {

namespace {
using namespace Panelkit;
using Kind = controls::ScriptedUserDriver::Kind;

// The tests queue the user's answer on the scripted driver, click Browse, then compare the
// selected key, the shown text and the raised events.
class Browse : public ControlFixture {
protected:
    void Click() { control->btnBrowse()->UserClick(); }
    // Does not initialise the control. Tests that need the server call InitControl themselves, and
    // one relies on its absence.
    void WantServerKind(int32_t types) {
        UseMode(QuorvaneSelect);
        control->Dialog()->Quorvane()->SetWantedQuorvaneTypes(types);
    }
};

// The gallery dialog's tree, found among the form's controls.
com::Ptr<controls::TreeView> TreeOf(controls::Form& form) {
    // Takes the first child that answers as a tree view, in the order the form lists them.
    for (const auto& child : form.Children())
        if (auto tree = com::Query<controls::TreeView>(child)) return tree;
    // Callers use the result without a check, so they depend on the gallery form holding a tree.
    return {};
}
}  // namespace

TEST_F(Browse, file_modes_show_the_package_dialog_and_a_choice_raises_the_event_twice) {
    struct Case {
        eDIALOG_TYPE mode;
        controls::FileDialogKind kind;
    };
    // One control serves both passes, which is why the events are cleared each time and only the
    // last recorded dialog is read.
    for (const Case c : {Case{FileOpen, controls::FileDialogKind::Open}, Case{FileSave, controls::FileDialogKind::Save}}) {
        SCOPED_TRACE(c.mode);
        events.clear();
        UseMode(c.mode);
        control->Dialog()->SetTitle("Choose a package");
        // Set to a non-empty value so that the empty default extension checked below proves
        // something.
        control->Dialog()->File()->SetDefaulFileExtensions("qop");
        control->SettxtDefaultDirectory("/srv/packages");
        // The mode's number is part of the path, so the second pass cannot succeed on the key or
        // text left by the first.
        const std::string chosen = "/srv/packages/site-export-" + std::to_string(c.mode) + ".qop";
        // The answer must be waiting before the click, because the outcome is checked as soon as
        // Click returns.
        driver.QueueFile(chosen);
        Click();
        const controls::FileDialogRequest& shown = driver.FileDialogs().back();
        EXPECT_EQ(shown.kind, c.kind);
        EXPECT_EQ(shown.title, "Choose a package");
        EXPECT_EQ(shown.filter, "Quorvane Object Package (*.qop) | *.qop");
        EXPECT_EQ(shown.flags, 2623492);
        EXPECT_EQ(shown.initDir, "/srv/packages");
        EXPECT_EQ(shown.defaultExt, "") << "the file options take no part";
        EXPECT_EQ(control->SelectedItemKey(), chosen);
        EXPECT_EQ(control->txtSelectedItemText(), chosen);
        EXPECT_EQ(events, std::vector<std::string>(2, chosen));
    }
}

TEST_F(Browse, cancelled_file_dialog_leaves_key_and_text_and_raises_nothing) {
    // Events are cleared after this assignment, so the empty list at the end speaks for the
    // cancelled dialog alone.
    control->SetSelectedItemKey("/old.qop");
    events.clear();
    driver.QueueFileCancel();
    Click();
    EXPECT_EQ(control->SelectedItemKey(), "/old.qop");
    EXPECT_EQ(control->txtSelectedItemText(), "/old.qop");
    EXPECT_TRUE(events.empty());
}

TEST_F(Browse, server_mode_opens_the_gallery_of_the_wanted_kind_at_its_root_container) {
    struct Case {
        int32_t types;
        const char* caption;
        const char* root;
        const char* shown;
    };
    // Each row ties a wanted type to the dialog caption, the key of its root container and the
    // path shown as text. For 4 these are Select Channel, the Channels guid and /Channels.
    const Case cases[] = {
        {4, "Select Channel", guid::Channels, "/Channels"},
        {64, "Select Resource Gallery", guid::Resources, "/Resources"},
        {16384, "Select Template Gallery", guid::Templates, "/Templates"},
        {2097152, "Select Folder", guid::Folders, "/Folders"},
    };
    // Initialised once for all four rows, so each pass must also replace the caption, key and text
    // of the previous kind.
    InitControl();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        events.clear();
        WantServerKind(c.types);
        driver.QueueModal([&](controls::Form& form) {
            EXPECT_TRUE(form.Owner().SameObject(control)) << "owned by the control";
            // With no node clicked, OK takes the root container, so the key becomes the row's
            // root.
            form.UserPressEnter();  // OK without clicking a node
        });
        Click();
        EXPECT_EQ(driver.ModalForms().back(), c.caption);
        EXPECT_EQ(control->SelectedItemKey(), c.root);
        EXPECT_EQ(control->txtSelectedItemText(), c.shown);
        EXPECT_EQ(events, std::vector<std::string>{c.root});
    }
    // Checked after all four galleries have closed: the option is off, no common dialog was used
    // and no busy state is left on the frame.
    EXPECT_EQ(CompactOption(), "False");
    EXPECT_TRUE(outside::CommonDialogObject::Calls().empty());
    EXPECT_EQ(window->Frame().BusyDepth(), 0);
}

TEST_F(Browse, server_mode_takes_the_node_clicked_in_the_gallery) {
    InitControl();
    WantServerKind(4);
    driver.QueueModal([&](controls::Form& form) {
        const auto tree = TreeOf(form);
        // News is looked up without expanding anything first, so it must already be in the tree
        // when the gallery opens.
        tree->UserClick(tree->Find(guid::News));
        form.UserPressEnter();
    });
    Click();
    EXPECT_EQ(control->SelectedItemKey(), guid::News);
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/News");
    EXPECT_EQ(events, std::vector<std::string>{guid::News}) << "once: the text-change rule keeps out in server mode";
}

TEST_F(Browse, cancelled_or_closed_gallery_leaves_the_selection) {
    InitControl();
    WantServerKind(4);
    // Archive is chosen because the handlers click News. A click that leaked through a cancelled
    // gallery would change both key and text.
    control->SetSelectedItemKey(guid::Archive);
    events.clear();
    driver.QueueModal([&](controls::Form& form) {
        const auto tree = TreeOf(form);
        tree->UserClick(tree->Find(guid::News));
        form.UserPressEscape();
    });
    // Queued answers are used one per click: the first gallery ends with Escape, this second one
    // by closing the form.
    driver.QueueModal([&](controls::Form& form) {
        const auto tree = TreeOf(form);
        tree->UserClick(tree->Find(guid::News));
        form.UserClose();
    });
    Click();
    Click();
    EXPECT_EQ(driver.ModalForms().size(), 2u);
    EXPECT_EQ(control->SelectedItemKey(), guid::Archive);
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/Archive");
    EXPECT_TRUE(events.empty());
}

TEST_F(Browse, a_wanted_kind_other_than_the_four_is_refused_before_any_dialog) {
    InitControl();
    // The wanted type must equal one of the four kinds, not merely contain one. 68 is 64 + 4, two
    // accepted kinds together, 0 names none, and 1024 is a single bit outside the four.
    for (const int32_t types : {68, 0, 1024}) {
        SCOPED_TRACE(types);
        WantServerKind(types);
        const com::Error error = ErrorOf([&] { Click(); });
        EXPECT_EQ(error.Description(), "Invalid Quorvane node type.");
    }
    // The selection is still empty and no dialog was recorded, so each refusal came before
    // anything was shown or changed.
    EXPECT_TRUE(driver.Order().empty());
    EXPECT_EQ(control->SelectedItemKey(), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(Browse, a_display_type_outside_the_three_fails_with_invalid_argument) {
    InitControl();
    // Setting the odd mode is expected to succeed, as it stands outside ErrorOf. The failure
    // belongs to the click.
    UseMode(static_cast<eDIALOG_TYPE>(3));
    EXPECT_EQ(ErrorOf([&] { Click(); }).Number(), com::err::InvalidArgument);
    EXPECT_TRUE(driver.Order().empty());
}

TEST_F(Browse, server_mode_before_init_fails_without_a_dialog) {
    WantServerKind(4);
    EXPECT_EQ(ErrorOf([&] { Click(); }).Number(), com::err::ObjectErrorBase + 400);
    EXPECT_TRUE(driver.Order().empty());
}

TEST_F(Browse, a_root_container_the_server_lacks_fails_and_leaves_the_option_off) {
    InitControl();
    WantServerKind(4);
    // The fault is armed after InitControl, so it strikes the lookup made by the click and not the
    // initialisation.
    site->Faults().FailEvery("GetNodeByGuid", -2147220000, "The server is down.");
    EXPECT_EQ(ErrorOf([&] { Click(); }).Description(), "The server is down.");
    EXPECT_TRUE(driver.Order().empty());
    // The error path must leave the option off too, just as a gallery that closed normally does.
    EXPECT_EQ(CompactOption(), "False");
}

}  // namespace itemselect_test
