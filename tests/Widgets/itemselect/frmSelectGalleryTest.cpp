// The gallery selection dialog over the sample site: texts and tree per root type, activation,
// the buttons and the close box, filling on expand and double click, and a failing Init.
#include "ItemSelectFixture.h"

#include "itemselect/frmSelectGallery.h"

#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/TreePlaceholders.h"

#include "interfaces/NodeTypeMask.h"

namespace itemselect_test {

namespace {
using Panelkit::frmSelectGallery;

// Fixture that keeps one dialog over the sample site. InitWithRoot fetches a container and fills
// the dialog from it, Show runs the modal part, and TreeNode looks up a node by its GUID key in
// the dialog's tree.
class GalleryDialog : public ItemSelectFixture {
protected:
    com::Ptr<ox::Node> Fetch(const std::string& guid) {
        return OxCliCmn::FetchNode(site->Session(), site->Server(), guid, false, true);
    }
    void InitWithRoot(const std::string& rootGuid) {
        dialog->Init(site->Session(), site->Server(), Fetch(rootGuid), nullptr, window, false);
    }
    // Shows the dialog with the person's actions; they must end it.
    void Show(controls::ScriptedUserDriver::ModalAction act) {
        // The action has to be queued before ShowModal, because it runs while the form is modal.
        // An action that leaves the form open would give ShowModal nothing to end on.
        driver.QueueModal(std::move(act));
        dialog->ShowModal(nullptr);
    }
    com::Ptr<controls::Node> TreeNode(const std::string& key) const { return dialog->tvGallery()->Find(key); }

    // The helpers above read this member at call time, so a test may put a new dialog here and go
    // on using them.
    com::Ptr<frmSelectGallery> dialog = com::Make<frmSelectGallery>();
};

// Children as "text" or "text+" while they hold the placeholder, in display order.
std::vector<std::string> Shown(const com::Ptr<controls::Node>& treeNode) {
    // The "+" tells a branch still to be read from one that is settled. "News+" has children
    // waiting on the server, while "Archive" without the sign counts as filled although nothing is
    // shown below it.
    std::vector<std::string> shown;
    for (const auto& child : treeNode->ChildNodes())
        shown.push_back(child->Text() + (OxCliCmn::IsBranchFilled(child) ? "" : "+"));
    return shown;
}
}  // namespace

// Init is not called here, so these are the texts and sizes the dialog has before a root type
// changes them.
TEST_F(GalleryDialog, design_layout_and_texts) {
    const auto& form = *dialog->Form();
    EXPECT_EQ(form.Caption(), "Select Gallery");
    // One comparison covers all four values in the order left, top, width, height, and a failure
    // prints both lists.
    EXPECT_EQ((std::vector<float>{form.Left(), form.Top(), form.Width(), form.Height()}),
              (std::vector<float>{45, 330, 4770, 5925}));
    EXPECT_EQ(form.Border(), controls::BorderStyle::FixedDialog);
    EXPECT_FALSE(form.MinButton());
    EXPECT_FALSE(form.MaxButton());
    EXPECT_FALSE(form.ShowInTaskbar());
    EXPECT_EQ(form.StartUp(), controls::StartUpPosition::CenterOwner);
    EXPECT_EQ(dialog->LblName()->Caption(), "Please select a Gallery:");
    EXPECT_EQ(dialog->btnOk()->Caption(), "OK");
    EXPECT_TRUE(dialog->btnOk()->Default());
    EXPECT_EQ(dialog->btnCancel()->Caption(), "Cancel");
    EXPECT_TRUE(dialog->btnCancel()->Cancel());
    EXPECT_EQ(dialog->tvGallery()->ImageList(), dialog->imglistGallery());
    EXPECT_EQ(dialog->tvGallery()->Width(), 4455);
}

TEST_F(GalleryDialog, init_builds_one_open_root_of_the_root_type_with_its_texts) {
    struct Case {
        const char* root;
        const char* caption;
        const char* label;
        std::vector<std::string> children;
    };
    // The expected children are in display order. The Controls row has the same caption and label
    // as the untouched dialog, including the colon that the other four labels lack.
    const Case cases[] = {
        {guid::Channels, "Select Channel", "Please select a Channel",
         {"Archive", "Hidden Drafts", "Highlights", "News+", "Press Releases", "Staging (not published)"}},
        {guid::Resources, "Select Resource Gallery", "Please select a Resource Gallery", {"Documents", "Images", "Media"}},
        {guid::Templates, "Select Template Gallery", "Please select a Template Gallery",
         {"Newsletter Templates", "Web Templates"}},
        {guid::Folders, "Select Folder", "Please select a Folder", {"Board Pages", "Public Site+"}},
        {guid::Controls, "Select Gallery", "Please select a Gallery:", {"Form Controls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new dialog for each root, so that no caption, label or choice of the previous case is
        // there when the expectations read them.
        dialog = com::Make<frmSelectGallery>();
        InitWithRoot(c.root);
        const auto roots = dialog->tvGallery()->RootNodes();
        // This has to be an ASSERT, because the lines below index roots[0].
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->Key(), c.root);
        EXPECT_TRUE(roots[0]->Expanded());
        EXPECT_EQ(Shown(roots[0]), c.children) << "containers of the root's kind only";
        EXPECT_EQ(dialog->Form()->Caption(), c.caption);
        EXPECT_EQ(dialog->LblName()->Caption(), c.label);
        EXPECT_EQ(dialog->SelectedGuid(), "");
        EXPECT_FALSE(dialog->UserCancelled());
    }
    EXPECT_TRUE(outside::CommonDialogObject::Calls().empty());
    // The log runs on through the whole loop. Each Init adds one busy and one idle entry, so five
    // cases give 10.
    EXPECT_EQ(busyLog.size(), 2 * std::size(cases));
    EXPECT_EQ(window->Frame().BusyDepth(), 0);
}

TEST_F(GalleryDialog, init_again_starts_over) {
    InitWithRoot(guid::Channels);
    // The second Init works on the same dialog without UnInit in between. If the old tree were
    // kept, there would be two roots.
    InitWithRoot(guid::Folders);
    ASSERT_EQ(dialog->tvGallery()->RootNodes().size(), 1u);
    EXPECT_EQ(dialog->tvGallery()->RootNodes()[0]->Key(), guid::Folders);
}

TEST_F(GalleryDialog, ok_without_a_click_takes_the_root_container_selected_on_activation) {
    InitWithRoot(guid::Channels);
    // Enter reaches OK because that button is the form's default. No node has been clicked, so the
    // GUID read below can only come from the selection made when the form was activated.
    Show([](controls::Form& form) { form.UserPressEnter(); });
    EXPECT_EQ(dialog->SelectedGuid(), guid::Channels);
    EXPECT_FALSE(dialog->UserCancelled());
    EXPECT_TRUE(dialog->tvGallery()->Find(guid::Channels)->Selected());
}

TEST_F(GalleryDialog, ok_after_a_click_takes_the_node_clicked_last) {
    InitWithRoot(guid::Channels);
    Show([this](controls::Form& form) {
        dialog->tvGallery()->UserClick(TreeNode(guid::News));
        dialog->tvGallery()->UserClick(TreeNode(guid::Archive));
        dialog->btnOk()->UserClick();
        // Checked inside the action, since OK must hide the form at once and not only when
        // ShowModal returns.
        EXPECT_FALSE(form.Visible());
    });
    EXPECT_EQ(dialog->SelectedGuid(), guid::Archive);
    EXPECT_FALSE(dialog->UserCancelled());
}

TEST_F(GalleryDialog, the_program_regaining_focus_keeps_the_click_and_coming_back_from_another_form_selects_again) {
    InitWithRoot(guid::Channels);
    Show([this](controls::Form& form) {
        dialog->tvGallery()->UserClick(TreeNode(guid::News));
        // No other form of the program has been active since the click, so this activation must
        // not put the selection back to the root.
        form.UserActivate();  // back from another program
        EXPECT_EQ(dialog->SelectedGuid(), guid::News);
        // Showing a second form is what makes the next activation differ from the one above: the
        // choice goes from News back to the root, Channels.
        const com::Ptr<controls::Form> other = com::Make<controls::Form>("Other");
        other->Show();
        form.UserActivate();  // back from another form of the program
        EXPECT_EQ(dialog->SelectedGuid(), guid::Channels);
        dialog->btnOk()->UserClick();
    });
}

TEST_F(GalleryDialog, cancel_after_a_click_empties_the_choice) {
    // Both passes use the same dialog, so the second one also covers Init and ShowModal after a
    // cancelled run.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        InitWithRoot(guid::Channels);
        Show([&](controls::Form& form) {
            dialog->tvGallery()->UserClick(TreeNode(guid::News));
            // Escape takes effect through the button whose Cancel property is set, so both ways
            // must end with the same result.
            if (byEscape) form.UserPressEscape();
            else dialog->btnCancel()->UserClick();
        });
        EXPECT_EQ(dialog->SelectedGuid(), "");
        EXPECT_TRUE(dialog->UserCancelled());
    }
}

TEST_F(GalleryDialog, close_box_after_a_click_cancels_and_keeps_the_clicked_key) {
    InitWithRoot(guid::Channels);
    Show([this](controls::Form& form) {
        dialog->tvGallery()->UserClick(TreeNode(guid::News));
        // The close box differs from the Cancel button in one point: both set UserCancelled, but
        // here the clicked GUID stays. A caller therefore has to look at UserCancelled before
        // using SelectedGuid.
        form.UserClose();
    });
    EXPECT_TRUE(dialog->UserCancelled());
    EXPECT_EQ(dialog->SelectedGuid(), guid::News);
    EXPECT_FALSE(dialog->Form()->IsLoaded());
}

TEST_F(GalleryDialog, double_click_fills_the_node_and_leaves_the_dialog_open) {
    InitWithRoot(guid::Channels);
    Show([this](controls::Form& form) {
        // Init and the activation may have changed the pointer already. With the log emptied,
        // front() is the first change the double click makes and back() the last.
        pointerLog.clear();
        dialog->tvGallery()->UserDblClick(TreeNode(guid::News));
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(Shown(TreeNode(guid::News)), std::vector<std::string>{"Local News"});
        EXPECT_EQ(pointerLog.front(), controls::pointer::Hourglass);
        EXPECT_EQ(pointerLog.back(), controls::pointer::Default);
        // The double click has left the form open, so the action still has to end it.
        form.UserPressEnter();
    });
    EXPECT_EQ(dialog->SelectedGuid(), guid::News) << "the click before the double click chose it";
}

TEST_F(GalleryDialog, expanding_a_branch_fills_it_once) {
    InitWithRoot(guid::Folders);
    // Init reads from the server too. Clearing the record makes the count below cover the toggles
    // alone.
    site->Calls().Clear();
    dialog->tvGallery()->UserToggle(TreeNode(guid::PublicSite));
    EXPECT_EQ(Shown(TreeNode(guid::PublicSite)), std::vector<std::string>{"Legal"});
    const int64_t reads = site->Calls().Count(outside::Operation::GetNodeByGuid);
    // Without a read here, the last comparison could hold as 0 against 0 and prove nothing about
    // filling once.
    EXPECT_GT(reads, 0);
    // The first toggle opened the branch, so this one closes it and the next opens it again. An
    // unchanged count shows that reopening uses the children already in the tree.
    dialog->tvGallery()->UserToggle(TreeNode(guid::PublicSite));
    dialog->tvGallery()->UserToggle(TreeNode(guid::PublicSite));
    EXPECT_EQ(site->Calls().Count(outside::Operation::GetNodeByGuid), reads);
}

TEST_F(GalleryDialog, failing_init_reports_after_the_busy_state_and_activation_then_disables_ok) {
    InitWithRoot("{0572843A-E024-540E-A2DF-7FE2F620B439}");  // a container kind with no gallery tree
    EXPECT_EQ(ReportedSources(), std::vector<std::string>{"frmSelectGallery::Init"});
    // The idle entry still counts 0 reports although one was made, so the report came after the
    // busy state had ended. A message shown earlier would appear while the window is still busy.
    EXPECT_EQ(busyLog, (std::vector<std::string>{"busy after 0 reports", "idle after 0 reports"}));
    EXPECT_EQ(dialog->tvGallery()->Count(), 0);
    // The failure must not leave compact representation switched on for later calls on the
    // session.
    EXPECT_EQ(CompactOption(), "False");

    Show([this](controls::Form& form) {
        EXPECT_FALSE(dialog->btnOk()->Enabled());
        form.UserPressEnter();  // nothing: OK is disabled
        EXPECT_TRUE(form.Visible());
        // With OK disabled, Escape is the way this action ends the modal run.
        form.UserPressEscape();
    });
    EXPECT_EQ(dialog->SelectedGuid(), "");
    // The one report is the one Init made, and showing the dialog with its empty tree added none.
    EXPECT_EQ(ReportedSources().size(), 1u) << "activation never reports";
}

TEST_F(GalleryDialog, activation_that_cannot_reach_the_server_still_selects_the_first_node) {
    InitWithRoot(guid::Channels);
    // The fault is set after Init, so the tree is complete and only the reads made on activation
    // fail.
    site->Faults().FailEvery("GetNodeByGuid", -2147220001, "The server went away.");
    Show([](controls::Form& form) { form.UserPressEnter(); });
    EXPECT_EQ(dialog->SelectedGuid(), guid::Channels);
    EXPECT_TRUE(outside::CommonDialogObject::Calls().empty());
}

TEST_F(GalleryDialog, uninit_forgets_the_choice) {
    InitWithRoot(guid::Channels);
    Show([](controls::Form& form) { form.UserClose(); });
    // Makes sure there is something to forget, so that the false after UnInit is a real change.
    ASSERT_TRUE(dialog->UserCancelled());
    dialog->UnInit();
    EXPECT_FALSE(dialog->UserCancelled());
    EXPECT_EQ(dialog->SelectedGuid(), "");
}

}  // namespace itemselect_test
