// QVTreeview: the branch fill and its call order, keys moving, busy state, failures, the mouse,
// drags, the branch refresh, set-up and release.
#include "TreeFixture.h"

#include "controls/ControlErrors.h"
#include "controls/KeyCodes.h"

#include "WidgetErrors.h"
#include "contracts/abstract/IQVUIPersist.h"

#include "OxCliCmn/TreePlaceholders.h"
#include "controls/Screen.h"
#include "controls/SystemColors.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <new>
#include <system_error>

namespace {
using namespace widgets_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds nothing to the fixture; the type gives these tests their suite name.
class Treeview : public TreeFixture {};

TEST_F(Treeview, a_fill_asks_the_provider_and_the_display_object_in_the_fixed_order) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"B", "A"};
    provider->parents = {"B"};
    // Drops the naming calls made by Add, so the list below starts with the fill itself.
    log->Clear();
    tree->PopulateItems("ROOT");
    EXPECT_THAT(log->Take(),
                ElementsAre("ShowBusy(True)", "SetContainerKey(ROOT, False)", "Count", "Item(0)",
                            "IsValidToUseNode(B)", "SetTreeNodeName(B)", "SetTreeNodeIcon(B)", "IsParentNode(B)",
                            "Item(1)", "IsValidToUseNode(A)", "SetTreeNodeName(A)", "SetTreeNodeIcon(A)",
                            "IsParentNode(A)", "ShowBusy(False)"));
    // The provider gives B first, and the calls above follow that order; the branch then sorts by
    // text, which puts A in front.
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("A", "B")) << "children are shown in text order";
    // The placeholder is a child node that marks a branch as not read yet and gives it an expand
    // button. B gets one because the provider calls it a parent.
    EXPECT_TRUE(HasPlaceholder("B"));
    EXPECT_EQ(NodeOf("A")->Children(), 0) << "a child that is no parent gets no expand button";
    // The flag is set on a child even when it has nothing below it, whereas a top-level node is
    // left unsorted.
    EXPECT_TRUE(NodeOf("A")->Sorted());
}

// The fill holds the display object it calls; one the host sets from inside a call answers for
// the children after it, and the one let go lives to the end of its own calls.
TEST_F(Treeview, a_display_object_set_during_a_fill_describes_the_children_after_it) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"B", "A"};
    const Log otherLog = std::make_shared<CallLog>();
    const auto other = com::Make<RecordingTreeDisplay>(otherLog);
    other->names = {{"A", "Second"}};
    // The callback finds the call that triggered it at the end of the log, so the exchange happens
    // inside SetTreeNodeName(B), before that method has set the text.
    log->onCall = [&] {
        if (log->Calls().back() != "SetTreeNodeName(B)") return;
        tree->SetTreeviewDisplay(other);
        // Gives up the test's own reference while a method of the object is still running. Unless
        // the fill holds a reference, the rest of that method would work on a destroyed object.
        display.Reset();  // the tree's fill is left holding the first display object
    };
    log->Clear();
    tree->PopulateItems("ROOT");
    // The callback refers to locals of this test and would otherwise run again for later calls.
    log->onCall = nullptr;
    // The icon of B still comes from the first display object: the exchange takes effect between
    // two children, not between the name and the icon of one.
    EXPECT_THAT(log->Take(), ElementsAre("ShowBusy(True)", "SetContainerKey(ROOT, False)", "Count", "Item(0)",
                                         "IsValidToUseNode(B)", "SetTreeNodeName(B)", "SetTreeNodeIcon(B)",
                                         "IsParentNode(B)", "Item(1)", "IsValidToUseNode(A)", "IsParentNode(A)",
                                         "ShowBusy(False)"));
    EXPECT_THAT(otherLog->Take(), ElementsAre("SetTreeNodeName(A)", "SetTreeNodeIcon(A)"));
    EXPECT_EQ(NodeOf("A")->Text(), "Second");
    // Outside a fill the newly set object answers straight away, for B too, which the first one
    // had described.
    tree->RefreshItemDisplay("B");
    EXPECT_THAT(otherLog->Take(), ElementsAre("SetTreeNodeName(B)", "SetTreeNodeIcon(B)"));
}

TEST_F(Treeview, a_top_level_node_is_named_and_unfilled_without_asking_the_provider) {
    tree->Add("ROOT");
    // No IsParentNode line: a top-level node is taken for unread without asking, and the provider
    // is first used when the branch is filled.
    EXPECT_THAT(log->Take(), ElementsAre("SetTreeNodeName(ROOT)", "SetTreeNodeIcon(ROOT)"));
    EXPECT_TRUE(HasPlaceholder("ROOT"));
    EXPECT_FALSE(NodeOf("ROOT")->Sorted());
    EXPECT_EQ(NodeOf("ROOT")->Image().ToString(), "folder");
}

TEST_F(Treeview, zero_children_leave_a_filled_branch_without_expand_button) {
    FillTop("ROOT", {});
    EXPECT_EQ(NodeOf("ROOT")->Children(), 0);
    // An empty branch and an unread one differ by the placeholder alone. Here it is gone, so the
    // branch counts as read although it has no children.
    EXPECT_TRUE(OxCliCmn::IsBranchFilled(NodeOf("ROOT")));
}

TEST_F(Treeview, expanding_a_filled_branch_reads_nothing) {
    FillTop("ROOT", {"A"});
    // Collapsed first, so that both ways of opening, the control's own toggle and the widget's
    // Expand, have something to do.
    NodeOf("ROOT")->SetExpanded(false);
    log->Clear();
    Control().UserToggle(NodeOf("ROOT"));
    tree->Expand("ROOT");
    for (const std::string& call : log->Take())
        EXPECT_TRUE(call.starts_with("ShowBusy")) << call << " after the branch was filled";
    EXPECT_EQ(window->busyDepth, 0);
}

TEST_F(Treeview, a_key_met_again_moves_into_the_branch_being_filled_with_its_branch_gone) {
    provider->parents = {"X"};
    FillTop("OLD", {"X"});
    provider->children["X"] = {"Y"};
    // Fills X as well, so the moved key has a branch that can go wrong: Y must not survive the
    // move.
    tree->Expand("X");
    ASSERT_TRUE(Control().Find("Y"));
    // What a view hears of X: each time the old node goes before the new one comes, and nothing else.
    std::vector<std::string> heardOfX;
    const auto heard = [&](char what, const com::Ptr<controls::Node>& node) {
        // NodeRemoving comes while the node still hangs below its parent, so Parent() can be read
        // here. Each entry is the sign and the parent's key, such as "-OLD".
        if (node->Key() == "X") heardOfX.push_back(what + node->Parent()->Key());
    };
    Control().NodeRemoving.Connect([&](const com::Ptr<controls::Node>& node) { heard('-', node); });
    Control().NodeInserted.Connect([&](const com::Ptr<controls::Node>& node) { heard('+', node); });
    // The first X takes the key from OLD, giving "-OLD" and "+NEW". The third key is X again, so
    // the node just added goes and a new one comes, giving "-NEW" and "+NEW".
    FillTop("NEW", {"X", "Z", "X"});
    EXPECT_THAT(heardOfX, ElementsAre("-OLD", "+NEW", "-NEW", "+NEW"));
    EXPECT_TRUE(ChildKeys("OLD").empty());
    EXPECT_THAT(ChildKeys("NEW"), ElementsAre("X", "Z")) << "a key returned twice ends up once";
    EXPECT_FALSE(Control().Find("Y")) << "the moved key's old branch went with it";
    EXPECT_TRUE(HasPlaceholder("X")) << "the moved node is unfilled again";
}

// A refused key is the tree's "key is not unique" before anything is added; the same error from
// a handler of the insert is a failure of the fill like any other.
TEST_F(Treeview, a_not_unique_error_from_an_insert_handler_fails_the_fill) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"A", "B", "C"};
    int insertsOfB = 0;
    Control().NodeInserted.Connect([&](const com::Ptr<controls::Node>& node) {
        if (node->Key() != "B") return;
        ++insertsOfB;
        // Thrown when B is already in the tree. It has the number of a refused key but a different
        // cause, and the number alone cannot tell the two apart.
        throw com::Error::Runtime(controls::err::KeyNotUnique, "handler");
    });
    try {
        tree->PopulateItems("ROOT");
        FAIL() << "the failure was swallowed";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), controls::err::KeyNotUnique);
    }
    // Treating the error as a collision would remove B and insert it once more, which would raise
    // this count to 2.
    EXPECT_EQ(insertsOfB, 1) << "B was not taken for a key shown elsewhere and added again";
    EXPECT_TRUE(HasPlaceholder("ROOT")) << "the failed fill gave the branch its placeholder back";
    // The fill ended at B, so C was not reached.
    EXPECT_FALSE(Control().Find("C"));
}

TEST_F(Treeview, the_branch_itself_or_an_ancestor_returned_as_a_child_is_skipped) {
    provider->parents = {"A"};
    FillTop("ROOT", {"A"});
    // ROOT is the parent of the branch being filled and A is that branch. Moving either below A
    // would remove the very node the fill is adding to, so both are passed over and B alone is
    // added.
    provider->children["A"] = {"ROOT", "A", "B"};
    tree->Expand("A");
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("A"));
    EXPECT_THAT(ChildKeys("A"), ElementsAre("B"));
    // Passing such keys over is silent; nothing reaches the error dialog.
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(Treeview, a_key_refused_by_the_provider_gets_no_node_and_no_display_calls) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"GOOD", "BAD"};
    provider->invalid = {"BAD"};
    log->Clear();
    tree->PopulateItems("ROOT");
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("GOOD"));
    std::vector<std::string> aboutBad;
    // Collects each line that mentions BAD, so a stray display or IsParentNode call for it would
    // show up as well.
    for (const std::string& call : log->Take())
        if (call.find("BAD") != std::string::npos) aboutBad.push_back(call);
    EXPECT_THAT(aboutBad, ElementsAre("IsValidToUseNode(BAD)"));
}

TEST_F(Treeview, a_provider_may_add_children_while_it_answers_count) {
    tree->Add("PKG");
    provider->parents = {"G1"};
    // The callback enters the widget again in the middle of its fill. PKG has no entry in the
    // children table, so Count answers 0 and the two nodes come from AddChild alone.
    provider->onCount = [this](const std::string& container) {
        tree->AddChild(container, "G2");
        tree->AddChild(container, "G1");
    };
    tree->PopulateItems("PKG");
    // Added as G2, G1 and shown sorted, like children that come from the provider.
    EXPECT_THAT(ChildKeys("PKG"), ElementsAre("G1", "G2"));
    // AddChild asks whether the key is a parent: G1 is listed in parents and gets a placeholder,
    // G2 is not and gets none.
    EXPECT_TRUE(HasPlaceholder("G1"));
    EXPECT_EQ(NodeOf("G2")->Children(), 0);
    EXPECT_TRUE(NodeOf("G1")->Sorted());
}

TEST_F(Treeview, add_child_below_a_missing_parent_or_with_a_taken_key_fails_towards_the_caller) {
    FillTop("ROOT", {"A"});
    try {
        tree->AddChild("NOWHERE", "B");
        FAIL();
    } catch (const com::Error& error) {
        // AddChild throws to its caller, unlike Add, which reports a taken key to the error dialog
        // and returns.
        EXPECT_EQ(error.Number(), com::err::ElementNotFound);
    }
    try {
        tree->AddChild("ROOT", "A");
        FAIL();
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::KeyNotUnique);
    }
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("A"));
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(Treeview, a_fill_failing_part_way_ends_the_busy_state_passes_the_error_on_and_is_read_again_next_time) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"A", "B", "C"};
    // A is already in the branch when the read of position 1 fails, so there is a partial result
    // to clear away.
    provider->failOn = "Item(1)";
    try {
        tree->PopulateItems("ROOT");
        FAIL() << "the failure was swallowed";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), RecordingProvider::kFailure);
        // The widget puts its own name in as the source, while number and description stay those
        // of the provider's error.
        EXPECT_EQ(error.Source(), "QVTreeview");
        EXPECT_EQ(error.Description(), "the provider failed at Item(1)");
    }
    // The busy call made at the start of the fill was matched by its end even though the fill
    // threw.
    EXPECT_EQ(window->busyDepth, 0);
    EXPECT_TRUE(HasPlaceholder("ROOT")) << "the part read before the failure gives way to the placeholder";
    EXPECT_TRUE(ShownErrors().empty());
    provider->failOn.clear();
    // The placeholder that was put back marks the branch as unread, so this call reads it from the
    // start. A appears once, not twice.
    tree->PopulateItems("ROOT");
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("A", "B", "C"));
}

TEST_F(Treeview, populating_a_key_not_in_the_tree_fails_towards_the_caller) {
    try {
        tree->PopulateItems("NOWHERE");
        FAIL();
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), com::err::ElementNotFound);
        EXPECT_EQ(error.Source(), "QVTreeview");
    }
}

TEST_F(Treeview, failures_of_expanding_are_reported_and_the_busy_state_ends) {
    tree->Add("ROOT");
    provider->children["ROOT"] = {"A"};
    provider->failOn = "Count";
    // Expand returns normally where PopulateItems would throw. The failure goes to the dialog
    // under the name of the expand event.
    tree->Expand("ROOT");
    Control().UserToggle(NodeOf("ROOT"));  // the control's expand event reads the branch again
    // A key that is not in the tree ends in the same report as a failing provider, which makes
    // three reports in all.
    tree->Expand("NOWHERE");
    EXPECT_THAT(ShownSources(),
                ElementsAre("QVTreeview::tvContainerNodes_Expand()", "QVTreeview::tvContainerNodes_Expand()",
                            "QVTreeview::tvContainerNodes_Expand()"));
    EXPECT_EQ(ShownErrors().front().Error(), "the provider failed at Count");
    EXPECT_EQ(window->busyDepth, 0);
}

TEST_F(Treeview, a_standard_library_failure_in_the_expand_event_is_reported_and_the_tree_goes_on) {
    // The 300-character name makes a long message, and the dialog has to receive all of it.
    const std::filesystem::filesystem_error fileFailure(
        "cannot look up", std::filesystem::path(std::string(300, 'n')),
        std::make_error_code(std::errc::filename_too_long));
    // One error whose own text is shown and one that is shown with a fixed text.
    const struct {
        std::function<void()> raise;
        std::string shownText;
    } cases[] = {
        {[&] { throw fileFailure; }, fileFailure.what()},
        {[] { throw std::bad_alloc(); }, "Out of memory"},
    };
    for (const auto& failure : cases) {
        ShownErrors().clear();
        // The distance from the start of the array is the index, so the keys are FAILING0 and
        // FAILING1 and the cases do not share a node.
        const std::string key = "FAILING" + std::to_string(&failure - cases);
        // A key may occur once in the whole tree, so the child's key is built from its parent's,
        // as in AFAILING0.
        provider->children[key] = {"A" + key};
        provider->onCount = [&](const std::string&) { failure.raise(); };
        tree->Add(key);
        // Goes through the control's event, where an exception that is not a com::Error would
        // otherwise leave the widget.
        Control().UserToggle(NodeOf(key));
        ASSERT_EQ(ShownErrors().size(), 1u) << failure.shownText;
        EXPECT_EQ(ShownErrors().front().Error(), failure.shownText);
        EXPECT_EQ(ShownErrors().front().Source(), "QVTreeview::tvContainerNodes_Expand()");
        EXPECT_EQ(window->busyDepth, 0);
        // Removes the raising callback; left in place, it would also fail the FillTop after the
        // loop.
        provider->onCount = nullptr;
    }
    FillTop("LATER", {"B"});
    EXPECT_THAT(ChildKeys("LATER"), ElementsAre("B"));
}

TEST_F(Treeview, a_second_init_is_refused_with_a_report_and_changes_nothing) {
    Log otherLog = std::make_shared<CallLog>();
    auto otherWindow = com::Make<FakeMainWindow>(otherLog);
    // A third image makes a repeated read visible: imgIcons would then count 3 instead of 2.
    display->images->Add(std::nullopt, "extra", controls::Picture::Stock("Extra"));
    tree->Init(session, server, otherWindow, false);
    ASSERT_EQ(ShownErrors().size(), 1u);
    EXPECT_EQ(ShownErrors()[0].Source(), "QVTreeview::Init()");
    EXPECT_EQ(ShownErrors()[0].Error(), "ERROR: Init called without UnInit.");
    EXPECT_EQ(tree->imgIcons()->Count(), 2) << "the images were not read again";
    // A fill makes busy calls, and the log they land in shows which window the widget is using.
    FillTop("ROOT", {});
    EXPECT_THAT(log->Take(), ::testing::Contains("ShowBusy(True)")) << "the first main window stays";
    EXPECT_TRUE(otherLog->Calls().empty());
}

TEST_F(Treeview, adding_a_key_already_in_the_tree_is_reported_and_adds_nothing) {
    tree->Add("ROOT");
    tree->Add("ROOT");
    // Reported and not thrown, so the second Add returns normally.
    EXPECT_THAT(ShownSources(), ElementsAre("QVTreeview::QVTreeview::IWidget_Add()"));
    EXPECT_EQ(Control().Count(), 2) << "the first node and its placeholder";
}

TEST_F(Treeview, a_right_release_asks_the_context_menu_binder_with_the_cookie) {
    FillTop("ROOT", {});
    const auto [x, y] = PointOf("ROOT");
    const std::string cookie = std::to_string(tree->Cookie());
    log->Clear();
    // Button 2 is the right one, 1 the left. The two right releases, on the node and on empty
    // space, bring a pair of calls with True and one with False; the left release brings none.
    Control().UserMouseUp(2, 0, x, y);
    Control().UserMouseUp(2, 0, kEmptyX, kEmptyY);
    Control().UserMouseUp(1, 0, x, y);
    EXPECT_THAT(log->Take(), ElementsAre("SetContextMenuItemsState(True, " + cookie + ")",
                                         "ShowContextMenu(True, " + cookie + ")",
                                         "SetContextMenuItemsState(False, " + cookie + ")",
                                         "ShowContextMenu(False, " + cookie + ")"));
    // Differing cookies let one binder that serves several widgets tell which of them is calling.
    EXPECT_NE(tree->Cookie(), com::Make<Panelkit::QVTreeview>()->Cookie()) << "each widget has its own cookie";
}

TEST_F(Treeview, the_keyboard_moves_the_selection_as_a_click_would_and_the_menu_key_opens_the_binder_s_menu) {
    FillTop("ROOT", {"A", "B"});
    // Selecting from code is done before the log is cleared, so the list holds just what the keys
    // cause.
    Control().SetSelectedItem(NodeOf("A"));
    const std::string cookie = std::to_string(tree->Cookie());
    log->Clear();
    Control().UserKeyDown(controls::key::Down);
    Control().UserKeyDown(controls::key::Apps);
    // Typing a letter searches the visible texts without regard to case, so "a" leads from B back
    // to A, and this change of selection counts as a click too.
    Control().UserKeyPress('a');
    EXPECT_THAT(log->Take(), ElementsAre("NodeSelectedKey=B", "Click(B)", "SetContextMenuItemsState(True, " + cookie + ")",
                                         "ShowContextMenu(True, " + cookie + ")", "NodeSelectedKey=A", "Click(A)"));
}

TEST_F(Treeview, a_press_selects_the_node_under_the_pointer_with_any_button) {
    FillTop("A", {});
    FillTop("B", {});
    const auto [x, y] = PointOf("B");
    // Pressed with the right button, so a context menu that follows the release applies to the
    // node under the pointer.
    Control().UserMouseDown(2, 0, x, y);
    EXPECT_EQ(Control().SelectedItem()->Key(), "B");
}

TEST_F(Treeview, a_node_click_tells_the_provider_then_the_binder_under_the_hourglass) {
    FillTop("ROOT", {});
    std::vector<int32_t> pointers;
    // Samples the pointer while the binder is being called, the one moment at which the hourglass
    // can be seen.
    action->onClick = [&] { pointers.push_back(controls::Screen::Instance().MousePointer()); };
    log->Clear();
    Control().UserClick(NodeOf("ROOT"));
    EXPECT_THAT(log->Take(), ElementsAre("NodeSelectedKey=ROOT", "Click(ROOT)"));
    EXPECT_THAT(pointers, ElementsAre(controls::pointer::Hourglass));
    // The pointer belongs to the whole screen object, so one left behind would show in later tests
    // as well.
    EXPECT_EQ(controls::Screen::Instance().MousePointer(), controls::pointer::Default);
}

TEST_F(Treeview, a_failing_node_click_still_puts_the_default_pointer_back) {
    FillTop("ROOT", {});
    action->failClick = true;
    // An error of the binder passes through the click event to whoever raised it, in contrast to
    // the expand event, which reports. The pointer is put back on the way out.
    EXPECT_THROW(Control().UserClick(NodeOf("ROOT")), com::Error);
    EXPECT_EQ(controls::Screen::Instance().MousePointer(), controls::pointer::Default);
}

TEST_F(Treeview, a_left_move_over_a_node_starts_one_drag_reporting_the_pressed_node_first) {
    FillTop("A", {});
    FillTop("B", {});
    const auto [ax, ay] = PointOf("A");
    const auto [bx, by] = PointOf("B");
    // The press records A as the pressed key. The move below needs it to know which node to
    // report.
    Control().UserMouseDown(1, 0, ax, ay);
    log->Clear();
    Control().UserMouseMove(1, 0, ax, ay);
    // The binder learns of the click before the drag begins, so it knows the dragged node when
    // OLEStartDrag comes.
    EXPECT_THAT(log->Take(), ElementsAre("Click(A)", "OLEStartDrag"));
    Control().UserDragOver(bx, by);
    // Over empty space the binder is still asked, with an empty key.
    Control().UserDragOver(kEmptyX, kEmptyY);
    Control().UserDragDrop(bx, by);
    // The 1 of OLECompleteDrag is the copy effect, which the drag binder both allows and sets.
    EXPECT_THAT(log->Take(), ElementsAre("OLEDragOver(B, False)", "OLEGiveFeedback", "OLEDragOver(, False)",
                                         "OLEGiveFeedback", "OLEDragDrop(B)", "OLECompleteDrag(1)"));
}

TEST_F(Treeview, moves_with_other_buttons_or_over_empty_space_start_no_drag) {
    FillTop("A", {});
    const auto [x, y] = PointOf("A");
    Control().UserMouseDown(1, 0, x, y);
    log->Clear();
    // The buttons add up as bits, 1 for left and 2 for right. A test for the left bit alone would
    // start a drag here, so the value has to be exactly 1.
    Control().UserMouseMove(3, 0, x, y);  // left and right together
    Control().UserMouseMove(2, 0, x, y);
    Control().UserMouseMove(1, 0, kEmptyX, kEmptyY);
    EXPECT_TRUE(log->Take().empty());
    EXPECT_FALSE(controls::OleDrag::DragInProgress());
}

TEST_F(Treeview, a_press_on_empty_space_clears_the_pressed_key) {
    FillTop("A", {});
    // Gives the server an object for A. Were the pressed key still A, Refresh would look it up and
    // leave a line in the log.
    server->objects["A"] = {"A", "", 4};
    const auto [x, y] = PointOf("A");
    Control().UserMouseDown(1, 0, x, y);
    Control().UserMouseDown(1, 0, kEmptyX, kEmptyY);
    log->Clear();
    tree->Refresh();
    EXPECT_TRUE(log->Take().empty()) << "Refresh works on nothing";
    // Starts the drag from code, with no pressed node; there is no key to report, so OLEStartDrag
    // stands alone.
    Control().OLEDrag();
    EXPECT_THAT(log->Take(), ElementsAre("OLEStartDrag")) << "a drag start reports no click";
    // The drag state is kept outside the control, so it is ended here to leave none running for
    // later tests.
    controls::OleDrag::UserCancelDrag();
}

TEST_F(Treeview, focus_lost_clears_the_drop_highlight) {
    FillTop("A", {});
    Control().SetDropHighlight(NodeOf("A"));
    Control().UserLeave();
    EXPECT_FALSE(Control().DropHighlight());
}

TEST_F(Treeview, a_label_edit_asks_the_action_binder_with_the_node_s_key_which_may_refuse_it) {
    FillTop("ROOT", {"A"});
    log->Clear();
    // A complete edit, from the question before it to the new text after it, so it produces the
    // first two lines of the expected log.
    EXPECT_TRUE(Control().UserEditLabel(NodeOf("A"), "renamed"));
    // -1 is the True of Visual Basic; a cancel that comes back set refuses the edit.
    action->cancelLabelEdit = -1;
    EXPECT_FALSE(Control().UserBeginLabelEdit(NodeOf("ROOT")));
    EXPECT_THAT(log->Take(), ElementsAre("BeforeLabelEdit(A, 0)", "AfterLabelEdit(0, renamed)", "BeforeLabelEdit(ROOT, 0)"));
    // The binder allows edits again, so the refusal below comes from the widget and not from the
    // binder.
    action->cancelLabelEdit = 0;
    tree->Add("UNREAD");
    log->Clear();
    // UNREAD has not been expanded, so its one child is the placeholder. The empty log shows that
    // the binder is not even asked about it.
    EXPECT_FALSE(Control().UserBeginLabelEdit(NodeOf("UNREAD")->Child())) << "a placeholder is never renamed";
    EXPECT_TRUE(log->Take().empty());
}

// --- The branch refresh --------------------------------------------------------------------

class TreeviewRefresh : public TreeFixture {
protected:
    // ROOT (the server root) > CHAN > {ITEM1, ITEM2}; CHAN expanded, tagged, between two siblings.
    void SetUp() override {
        TreeFixture::SetUp();
        // An entry is keyed by its guid and starts with the name and the parent's guid; the
        // refresh compares that parent with the one in the tree.
        server->objects = {{"ROOT", {"Server", "", 1}},
                           {"CHAN", {"Channel", "ROOT", 4}},
                           {"ITEM1", {"Item 1", "CHAN", 4}},
                           {"ITEM2", {"Item 2", "CHAN", 4}}};
        // The texts sort as Alpha, Channel, Zulu, which keeps CHAN between its siblings and makes
        // a change of position noticeable.
        display->names = {{"AAA", "Alpha"}, {"CHAN", "Channel"}, {"ZZZ", "Zulu"}};
        provider->parents = {"CHAN"};
        FillTop("ROOT", {"AAA", "CHAN", "ZZZ"});
        provider->children["CHAN"] = {"ITEM1"};
        tree->Expand("CHAN");
        NodeOf("CHAN")->SetTag(com::Variant("my tag"));
        // Refresh works on the node last pressed, so this decides what the tests below refresh.
        Press("CHAN");
        log->Clear();
    }
    // Uses the right button, which selects and records the key just as the left one does but
    // starts no drag.
    void Press(const std::string& key) {
        const auto [x, y] = PointOf(key);
        Control().UserMouseDown(2, 0, x, y);
    }
};

TEST_F(TreeviewRefresh, a_renamed_object_keeps_position_tag_and_expansion_and_reads_its_children_afresh) {
    // Changes the name on the server side. What the node shows still comes from the display
    // object, which is asked again during the refresh.
    server->objects["CHAN"].name = "Renamed";
    display->names["CHAN"] = "Channel";  // the display object keeps the sibling order
    provider->children["CHAN"] = {"ITEM1", "ITEM2"};
    tree->Refresh();
    EXPECT_THAT(ChildKeys("ROOT"), ElementsAre("AAA", "CHAN", "ZZZ"));
    EXPECT_EQ(NodeOf("CHAN")->Tag().ToString(), "my tag");
    EXPECT_TRUE(NodeOf("CHAN")->Expanded());
    EXPECT_TRUE(NodeOf("CHAN")->Selected());
    EXPECT_THAT(ChildKeys("CHAN"), ElementsAre("ITEM1", "ITEM2"));
    const std::vector<std::string> calls = log->Take();
    // The first lookup happens before the busy state and decides whether there is anything to
    // refresh; the second is made under it. Then comes the refresh of the object, and after that
    // the node is described.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 5),
                ElementsAre("GetNodeByGuid(CHAN, True)", "ShowBusy(True)", "GetNodeByGuid(CHAN, True)",
                            "Refresh(CHAN, True)", "SetTreeNodeName(CHAN)"));
    // The binder gets a click for the refreshed node last, when the branch is complete.
    EXPECT_EQ(calls.back(), "Click(CHAN)");
    EXPECT_EQ(window->busyDepth, 0);
}

TEST_F(TreeviewRefresh, branches_open_below_the_refreshed_node_open_again_and_a_selection_there_stays_by_key) {
    server->objects["SUB"] = {"Sub", "ITEM1", 4};
    provider->parents = {"CHAN", "ITEM1"};
    provider->children["CHAN"] = {"ITEM1", "ITEM2"};
    provider->children["ITEM1"] = {"SUB"};
    // ITEM1 was read as a plain child in SetUp. Reading CHAN again gives it a placeholder, without
    // which the Expand below would have nothing to read.
    tree->Refresh();  // ITEM1 is read again, now as a parent
    tree->Expand("ITEM1");
    Control().SetSelectedItem(NodeOf("SUB"));
    provider->children["ITEM1"] = {"SUB", "SUB2"};
    server->objects["SUB2"] = {"Sub 2", "ITEM1", 4};
    // The nodes below CHAN are replaced, so expansion and selection cannot stay on the old ones;
    // they are found again by key among the new ones.
    tree->Refresh();
    EXPECT_TRUE(NodeOf("ITEM1")->Expanded());
    EXPECT_THAT(ChildKeys("ITEM1"), ElementsAre("SUB", "SUB2")) << "read afresh";
    EXPECT_TRUE(NodeOf("SUB")->Selected());
    // SUB is missing from the next read, so its key no longer leads to a node and the selection
    // falls back to CHAN.
    provider->children["ITEM1"] = {"SUB2"};
    tree->Refresh();
    EXPECT_TRUE(NodeOf("CHAN")->Selected()) << "the selected key is gone: the refreshed node is selected";
}

// SUB was opened inside ITEM1, which was closed again: ITEM1 is read again but stays closed, SUB
// opens. The top row stays on its key, or on the nearest ancestor still there.
TEST_F(TreeviewRefresh, open_branches_inside_closed_ones_open_again_and_the_top_row_stays_on_its_key) {
    provider->parents = {"CHAN", "ITEM1", "SUB"};
    provider->children["CHAN"] = {"ITEM1", "ITEM2"};
    provider->children["ITEM1"] = {"SUB"};
    provider->children["SUB"] = {"DEEP"};
    tree->Refresh();
    tree->Expand("ITEM1");
    tree->Expand("SUB");
    // Closing ITEM1 hides SUB but leaves it marked as expanded, which is the state the refresh has
    // to rebuild.
    NodeOf("ITEM1")->SetExpanded(false);
    Control().SetFirstVisible(NodeOf("ITEM2"));
    log->Clear();
    tree->Refresh();
    EXPECT_FALSE(NodeOf("ITEM1")->Expanded());
    EXPECT_TRUE(NodeOf("SUB")->Expanded());
    EXPECT_THAT(ChildKeys("SUB"), ElementsAre("DEEP"));
    // Both branches have to be read, although ITEM1 ends up closed and SUB is out of sight. Other
    // calls lie in between, hence a superset check.
    EXPECT_THAT(log->Calls(), ::testing::IsSupersetOf({"SetContainerKey(ITEM1, False)", "SetContainerKey(SUB, False)"}));
    EXPECT_EQ(Control().FirstVisible()->Key(), "ITEM2");
    // Takes away the key of the top row; its parent CHAN is the nearest ancestor left.
    provider->children["CHAN"] = {"ITEM1"};
    tree->Refresh();
    EXPECT_EQ(Control().FirstVisible()->Key(), "CHAN") << "ITEM2 is gone";
}

TEST_F(TreeviewRefresh, an_object_moved_elsewhere_on_the_server_loses_its_node) {
    // The server now names a parent other than ROOT. The node is removed with its branch and is
    // not moved to the new place.
    server->objects["CHAN"].parentGuid = "SOMEWHERE";
    tree->Refresh();
    EXPECT_FALSE(Control().Find("CHAN"));
    EXPECT_FALSE(Control().Find("ITEM1"));
    // The click still carries the old key, though no node has it any more.
    EXPECT_EQ(log->Calls().back(), "Click(CHAN)");
    EXPECT_EQ(window->busyDepth, 0);
}

TEST_F(TreeviewRefresh, the_parent_key_is_compared_without_regard_to_case) {
    // Differs from the tree's key ROOT in case alone, so the node counts as unmoved and stays.
    server->objects["CHAN"].parentGuid = "root";
    tree->Refresh();
    EXPECT_TRUE(Control().Find("CHAN"));
}

TEST_F(TreeviewRefresh, an_object_gone_from_the_server_loses_its_node_and_its_parent_becomes_current) {
    // The lookup succeeds and finds nothing. That counts as a deletion and not as an error, so the
    // dialog stays empty.
    server->objects.erase("CHAN");
    tree->Refresh();
    EXPECT_FALSE(Control().Find("CHAN"));
    EXPECT_EQ(Control().SelectedItem()->Key(), "ROOT");
    // The parent takes over both the selection and the drop highlight, and the click that follows
    // carries its key.
    EXPECT_EQ(Control().DropHighlight()->Key(), "ROOT");
    EXPECT_EQ(log->Calls().back(), "Click(ROOT)");
    EXPECT_TRUE(ShownErrors().empty());
    log->Clear();
    tree->Refresh();  // now on the parent, which is the server root
    // Works on ROOT without a new press, so the pressed key has moved along to the parent. For the
    // server root the refresh ends after the first lookup.
    EXPECT_THAT(log->Take(), ElementsAre("GetNodeByGuid(ROOT, True)"));
}

TEST_F(TreeviewRefresh, a_server_failure_of_the_lookup_is_reported_and_keeps_the_node) {
    // Here the lookup itself fails, which says nothing about whether the object exists, so the
    // node and its children must stay.
    server->failOn = "CHAN";
    tree->Refresh();
    EXPECT_TRUE(Control().Find("CHAN"));
    EXPECT_THAT(ChildKeys("CHAN"), ElementsAre("ITEM1"));
    EXPECT_THAT(ShownSources(), ElementsAre("QVTreeview::RefreshTreeBranch()"));
    EXPECT_EQ(ShownErrors().front().Error(), "The server is not answering.");
    EXPECT_EQ(window->busyDepth, 0);
}

TEST_F(TreeviewRefresh, refreshing_the_server_root_does_nothing) {
    Press("ROOT");
    log->Clear();
    tree->Refresh();
    // One lookup, then no busy state, no fill and no click.
    EXPECT_THAT(log->Take(), ElementsAre("GetNodeByGuid(ROOT, True)"));
}

TEST_F(TreeviewRefresh, a_failing_rebuild_is_reported_without_a_session_and_ends_the_busy_state) {
    // Lets the lookups succeed and breaks the reading of the children, so the failure falls in the
    // middle of the rebuild.
    provider->failOn = "Count";
    tree->Refresh();
    EXPECT_THAT(ShownSources(), ElementsAre("QVTreeview::RefreshTreeBranch()"));
    EXPECT_EQ(window->busyDepth, 0);
    // The closing click is made after a failed rebuild too.
    EXPECT_EQ(log->Calls().back(), "Click(CHAN)");
}

// --- Set-up, members and release -----------------------------------------------------------

TEST_F(Treeview, uninit_releases_everything_and_a_second_cycle_shows_icons_again) {
    FillTop("ROOT", {});
    tree->UnInit();
    // The control lets go of its image list while its nodes remain, so the old nodes keep image
    // keys that lead nowhere until the next Init.
    EXPECT_FALSE(Control().ImageList());
    EXPECT_EQ(tree->imgIcons()->Count(), 0);
    EXPECT_FALSE(tree->Populate());
    EXPECT_FALSE(tree->BindWidgetAction());
    EXPECT_EQ(Control().Count(), 1) << "the nodes stay";
    // UnInit dropped the display object and the provider, so both are set again before Init, in
    // the order SetUp uses.
    tree->SetTreeviewDisplay(display);
    tree->SetPopulate(provider);
    tree->Init(session, server, window, false);
    tree->Add("AGAIN");
    EXPECT_EQ(NodeOf("AGAIN")->Image().ToString(), "folder");
    // Having the image key is not enough; the control must also find a picture for it in the list
    // that Init attached again.
    EXPECT_TRUE(Control().PictureOf(NodeOf("AGAIN")->Image()));
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(Treeview, every_object_is_released_after_uninit_and_release) {
    // Counted with the fixture's objects already alive, so the difference is made by the block
    // below alone.
    const int64_t before = com::Unknown::LiveObjects();
    {
        // The widget and its doubles live inside this block. One that survives it, for instance
        // through two objects holding each other, raises the count.
        Log ownLog = std::make_shared<CallLog>();
        auto own = com::Make<Panelkit::QVTreeview>();
        auto ownProvider = com::Make<RecordingProvider>(ownLog);
        ownProvider->children["R"] = {"A", "B"};
        own->SetTreeviewDisplay(com::Make<RecordingTreeDisplay>(ownLog));
        own->SetPopulate(ownProvider);
        own->SetBindWidgetAction(com::Make<RecordingAction>(ownLog));
        own->SetContextMenu(com::Make<RecordingContextMenu>(ownLog));
        own->SetOLEDragDrop(com::Make<RecordingDragDrop>(ownLog));
        own->SetKeyBinding(com::Make<RecordingKeyPress>(ownLog));
        own->Init(com::Make<FakeSession>(), com::Make<FakeServer>(ownLog), com::Make<FakeMainWindow>(ownLog), false);
        // Makes the geometry store as well, so its references to the session and the window are
        // part of the check.
        own->CreatePersistObject("frm", "tv", 1, 2, 3, 4, com::Make<FakeSession>(), com::Make<FakeMainWindow>(ownLog));
        own->Add("R");
        own->Expand("R");
        own->UnInit();
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

TEST_F(Treeview, selected_items_lists_the_selected_keys_and_is_empty_otherwise) {
    // With nothing selected the caller gets an empty collection and not a null pointer.
    EXPECT_EQ(tree->SelectedItems()->Count(), 0);
    FillTop("A", {});
    FillTop("B", {});
    NodeOf("B")->SetSelected(true);
    const auto selected = tree->SelectedItems();
    ASSERT_EQ(selected->Count(), 1);
    // The key serves both as the key of the entry and as its value.
    EXPECT_EQ(selected->Item(com::Variant("B")).ToString(), "B");
}

TEST_F(Treeview, remove_ghost_and_unghost_act_on_the_node_with_that_key) {
    provider->parents = {"A"};
    FillTop("ROOT", {"A"});
    tree->Ghost("A");
    // Ghosting is done with the text colour alone here: grey when set, the normal window text
    // colour when taken back.
    EXPECT_EQ(NodeOf("A")->ForeColor(), controls::syscolor::GrayText);
    tree->UnGhost("A");
    EXPECT_EQ(NodeOf("A")->ForeColor(), controls::syscolor::WindowText);
    tree->Remove("A");
    EXPECT_FALSE(Control().Find("A"));
    // The key is gone after the first call, and the error goes to the caller without a detour
    // through the dialog.
    EXPECT_THROW(tree->Remove("A"), com::Error);
}

TEST_F(Treeview, drop_highlight_selects_and_refresh_item_display_asks_again) {
    FillTop("A", {});
    tree->DropHighLight("A");
    // The widget's DropHighLight moves the selection to the node.
    EXPECT_EQ(Control().SelectedItem()->Key(), "A");
    log->Clear();
    tree->RefreshItemDisplay("A");
    EXPECT_THAT(log->Take(), ElementsAre("SetTreeNodeName(A)", "SetTreeNodeIcon(A)"));
}

TEST_F(Treeview, the_geometry_store_is_made_on_first_read_or_named_by_parent_and_widget) {
    // Reading the property creates the store, but without names for its registry entry, so reading
    // data from it fails until CreatePersistObject supplies them.
    auto first = tree->Persist();
    ASSERT_TRUE(first);
    EXPECT_THROW(first->ReadRegistryData(), com::Error) << "never initialised";
    tree->CreatePersistObject("frmMain", "tvLeft", 1, 2, 3, 4, session, window);
    EXPECT_TRUE(tree->Persist().SameObject(first)) << "the store held is initialised, not replaced";
    first->SaveRegistryData();
    // The value name joins parent and widget name without a separator; the four numbers are stored
    // in the order they were passed.
    EXPECT_EQ(window->settings->values["frmMaintvLeft"].ToString(), "1,2,3,4");
    // A store from outside is refused; the widget keeps the one it made.
    EXPECT_THROW(tree->SetPersist(com::Make<Panelkit::abstract::IQVUIPersist>()), com::Error);
}

TEST_F(Treeview, geometry_moves_the_frame_and_reads_back_whole_twips) {
    // The order is top, height, left, width, here and in the call that reads them back.
    tree->SetWidgetSizeUsingRegistry(120, 3000, 240, 4500);
    int32_t top = 0, height = 0, left = 0, width = 0;
    tree->GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ(std::vector<int32_t>({top, height, left, width}), std::vector<int32_t>({120, 3000, 240, 4500}));
    // Halves are rounded to the even neighbour: 10.5 gives 10 and 11.5 gives 12. Plain rounding up
    // would give 11 for the first. Both values are exact in a float, so they really are halves.
    tree->elcMain()->SetTop(10.5f);
    tree->elcMain()->SetHeight(11.5f);
    tree->GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ(top, 10) << "a half goes to the even neighbour";
    EXPECT_EQ(height, 12);
}

TEST_F(Treeview, the_empty_message_in_front_is_the_tree_s_accessible_description) {
    tree->DisplayEmptyMsg(true);
    // The message is shown by lifting it above the tree's frame, not by hiding the tree. The
    // description has to follow, since a screen reader cannot see which of the two is in front.
    EXPECT_GT(tree->txtEmptyLabel()->ZIndex(), tree->elcMain()->ZIndex());
    EXPECT_EQ(Control().AccessibleDescription(), "No items to show");
    tree->DisplayEmptyMsg(false);
    EXPECT_LT(tree->txtEmptyLabel()->ZIndex(), tree->elcMain()->ZIndex());
    EXPECT_EQ(Control().AccessibleDescription(), "");
}

TEST_F(Treeview, add_new_icon_ignores_a_duplicate_key) {
    tree->AddNewIconToImagList(0, "new", controls::Picture::Stock("New"));
    // The key is taken, so the call changes nothing and raises nothing.
    tree->AddNewIconToImagList(0, "new", controls::Picture::Stock("Other"));
    // Position 99 lies far beyond the end of the list; the icon is left out without an error. The
    // two images from the display object plus "new" make 3.
    tree->AddNewIconToImagList(99, "far", controls::Picture::Stock("Far"));
    EXPECT_EQ(tree->imgIcons()->Count(), 3);
    // Index 0 in the first call put the icon at the end, and positions count from 1, so it is the
    // third.
    EXPECT_EQ(tree->imgIcons()->Item(com::Variant(3))->Key(), "new");
}

}  // namespace
