// QVTreeviewWithCaption: its caption, and every tree call passed on to a fresh fetch of the inner
// tree's faces, so the inner tree holds what is set here and its events reach the same binders.
#include "TreeFixture.h"

#include "QVTreeviewWithCaption.h"

#include <gmock/gmock.h>

namespace {
using namespace widgets_test;
using ::testing::ElementsAre;

// Each test starts with a control that has already been given its collaborators and initialised.
// The tests then drive the outer control and check the inner tree, the shared call log or the
// shown errors.
class TreeviewWithCaption : public ::testing::Test, protected HostDoubles {
protected:
    void SetUp() override {
        captioned->SetTreeviewDisplay(display);
        captioned->SetPopulate(provider);
        captioned->SetBindWidgetAction(action);
        captioned->SetContextMenu(menu);
        captioned->SetOLEDragDrop(drag);
        captioned->Init(session, server, window, false);
        // Whatever set-up wrote is dropped here, so tests that look at the first log entry or the
        // exact list of errors see their own calls alone.
        log->Clear();
        ShownErrors().clear();
    }
    // Asks the control for its inner tree on every call. The reference owns nothing, so it is good
    // only while captioned keeps that tree.
    Panelkit::QVTreeview& Inner() const { return *captioned->QVTreeview1(); }

    com::Ptr<RecordingTreeDisplay> display = com::Make<RecordingTreeDisplay>(log);
    com::Ptr<Panelkit::QVTreeviewWithCaption> captioned = com::Make<Panelkit::QVTreeviewWithCaption>();
};

TEST_F(TreeviewWithCaption, the_caption_reads_back_as_set_also_late_bound) {
    captioned->SetCaption("Server");
    EXPECT_EQ(captioned->Caption(), "Server");
    EXPECT_EQ(captioned->elcCaption()->Caption(), "Server");
    // A different text is written by name, so a value left over from the typed setter could not
    // pass.
    com::LetProperty(captioned, "Caption", "Channels");
    EXPECT_EQ(com::GetProperty(captioned, "Caption").ToString(), "Channels");
    EXPECT_EQ(Inner().tvContainerNodes()->AccessibleName(), "Channels") << "what a screen reader calls the tree";
}

TEST_F(TreeviewWithCaption, the_inner_tree_holds_what_is_set_and_fills_as_the_plain_tree) {
    EXPECT_TRUE(Inner().Populate().SameObject(provider));
    EXPECT_TRUE(Inner().BindWidgetAction().SameObject(action));
    EXPECT_TRUE(captioned->Populate().SameObject(provider));
    // The test never adds A itself. Only the provider knows it, so finding it in the inner tree
    // shows that the provider was asked and its answer landed there.
    provider->children["ROOT"] = {"A"};
    captioned->Add("ROOT");
    captioned->Expand("ROOT");
    EXPECT_TRUE(Inner().tvContainerNodes()->Find("A"));
    EXPECT_TRUE(log->Calls().front() == "SetTreeNodeName(ROOT)");
    EXPECT_EQ(window->busyDepth, 0);
    // A second Init on a control that is already initialised must show exactly one error.
    captioned->Init(session, server, window, false);
    EXPECT_THAT(ShownSources(), ElementsAre("QVTreeview::Init()")) << "the inner tree reports under its own name";
}

TEST_F(TreeviewWithCaption, the_cookie_is_the_inner_tree_s_and_the_context_menu_receives_it) {
    EXPECT_EQ(captioned->Cookie(), Inner().Cookie());
    // A cookie taken from the outer control's own window handle would fail here.
    EXPECT_NE(captioned->Cookie(), captioned->hWnd());
    captioned->Add("ROOT");
    controls::TreeView& tree = *Inner().tvContainerNodes();
    // The point is computed from the node itself, so the mouse event lands on ROOT wherever the
    // tree draws it.
    const auto [x, y] = tree.PointOf(tree.Item(com::Variant("ROOT")));
    log->Clear();
    tree.UserMouseUp(2, 0, x, y);
    const std::string cookie = std::to_string(Inner().Cookie());
    // The order counts: the menu items get their state before the menu is shown, and both calls
    // carry the same cookie.
    EXPECT_THAT(log->Take(), ElementsAre("SetContextMenuItemsState(True, " + cookie + ")",
                                         "ShowContextMenu(True, " + cookie + ")"));
}

TEST_F(TreeviewWithCaption, widget_is_the_inner_tree_s_own_face) {
    const com::Ptr<Panelkit::IWidget> widget = captioned->Widget();
    EXPECT_TRUE(widget.SameObject(captioned->QVTreeview1()));
    EXPECT_FALSE(widget.SameObject(captioned));
    widget->Add("DIRECT");
    EXPECT_TRUE(Inner().tvContainerNodes()->Find("DIRECT"));
    // The property named QVTreeview answers with the outer control, unlike QVTreeview1, which
    // hands out the inner tree.
    EXPECT_TRUE(com::GetProperty(captioned, "QVTreeview").ToObject().SameObject(captioned));
}

TEST_F(TreeviewWithCaption, persist_is_the_inner_tree_s_geometry_store) {
    const auto store = captioned->Persist();
    EXPECT_TRUE(store.SameObject(Inner().Persist()));
    // Creating the persist object after the store was fetched must not replace it, so a pointer
    // taken earlier stays current.
    captioned->CreatePersistObject("frmMain", "tvServer", 1, 2, 3, 4, session, window);
    EXPECT_TRUE(captioned->Persist().SameObject(store));
}

TEST_F(TreeviewWithCaption, drop_highlight_and_unghost_reach_the_inner_tree_and_geometry_is_the_own_frame) {
    captioned->Add("ROOT");
    captioned->DropHighLight("ROOT");
    EXPECT_EQ(Inner().tvContainerNodes()->SelectedItem()->Key(), "ROOT");
    captioned->Ghost("ROOT");
    captioned->UnGhost("ROOT");
    EXPECT_EQ(Inner().tvContainerNodes()->Item(com::Variant("ROOT"))->ForeColor(), controls::syscolor::WindowText);
    // Four different numbers are used so that a swapped pair shows: 100 must come back as top,
    // 2000 as height, 50 as left and 3000 as width.
    captioned->SetWidgetSizeUsingRegistry(100, 2000, 50, 3000);
    int32_t top = 0, height = 0, left = 0, width = 0;
    captioned->GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ(std::vector<int32_t>({top, height, left, width}), std::vector<int32_t>({100, 2000, 50, 3000}));
    EXPECT_EQ(captioned->elcMain()->Height(), 2000);
}

TEST_F(TreeviewWithCaption, passes_failures_of_the_inner_tree_to_its_caller_unchanged) {
    try {
        captioned->PopulateItems("NOWHERE");
        // Reached only if nothing was thrown. The error is caught by hand because both its number
        // and its source are checked.
        FAIL();
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::ElementNotFound);
        EXPECT_EQ(error.Source(), "QVTreeview");
    }
}

// Uses no fixture, so every object made here belongs to the inner block and must be gone at its
// closing brace, where the live count has to equal the one taken before.
TEST(TreeviewWithCaptionRelease, every_object_is_released_after_uninit_and_release) {
    const int64_t before = com::Unknown::LiveObjects();
    {
        Log log = std::make_shared<CallLog>();
        auto captioned = com::Make<Panelkit::QVTreeviewWithCaption>();
        captioned->SetTreeviewDisplay(com::Make<RecordingTreeDisplay>(log));
        captioned->SetPopulate(com::Make<RecordingProvider>(log));
        captioned->Init(com::Make<FakeSession>(), com::Make<FakeServer>(log), com::Make<FakeMainWindow>(log), false);
        captioned->Persist();
        captioned->Add("ROOT");
        captioned->UnInit();
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

}  // namespace
