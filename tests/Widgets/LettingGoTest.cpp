// The widgets when their host lets go of them from inside any call they make (binders, provider,
// display and sort objects, the busy indication): each widget lives until the call returns, goes
// on or stops with a clear error, and leaves nothing alive.
#include "CallLog.h"
#include "FakeHost.h"
#include "HostDoubles.h"
#include "RecordingBinders.h"
#include "RecordingDisplays.h"
#include "RecordingErrorDialog.h"
#include "RecordingProvider.h"
#include "RecordingSort.h"

#include "QVListview.h"
#include "QVTreeview.h"
#include "QVTreeviewWithCaption.h"

#include "controls/Screen.h"

#include "support/LetGoSweep.h"

#include <gtest/gtest.h>

namespace {
using namespace widgets_test;
using test::LetGo;

// What every world shares: the host's doubles, the hook and the error dialog.
struct HostWorld : HostDoubles {
    // The list of shown errors is reached through a free function and not owned by a world, so
    // reports from an earlier world are cleared before this one is used.
    HostWorld() {
        ShownErrors().clear();
        controls::Screen::Instance();  // made on first use and kept: not one of the objects counted
    }
    // The hook sits in the log that the doubles share, so setting it once covers the provider, the
    // binders, the display and the window.
    void OnEachCall(std::function<void()> hook) { log->onCall = std::move(hook); }
    std::size_t ErrorsShown() const { return ShownErrors().size(); }
};

// A list showing container C (items a, b, c; b is a container of its own).
struct ListWorld : HostWorld {
    com::Ptr<RecordingListDisplay> display = com::Make<RecordingListDisplay>(log);
    com::Ptr<RecordingSort> sort = com::Make<RecordingSort>(log);
    com::Ptr<RecordingKeyPress> keys = com::Make<RecordingKeyPress>(log);
    // raw and control are initialised from list, so list must stay declared above both.
    com::Ptr<Panelkit::QVListview> list = com::Make<Panelkit::QVListview>();
    Panelkit::QVListview* const raw = list.Get();  // how the host calls: its reference may go meanwhile
    // A reference of the world's own, so that the user gestures can still be sent to the control
    // after list has been given up in the middle of a case.
    com::Ptr<controls::ListView> control = list->lvItemNodes();

    // The binders are set before Init because Init already asks the display object for images and
    // columns. The provider's data must be there before PopulateItems. Clearing the log comes
    // last, so that it holds no calls from the set-up when a case starts.
    ListWorld() {
        list->SetListviewDisplay(display);
        list->SetListViewSort(sort);
        list->SetPopulate(provider);
        list->SetBindWidgetAction(action);
        list->SetContextMenu(menu);
        list->SetOLEDragDrop(drag);
        list->SetKeyBinding(keys);
        list->Init(session, server, window, false);
        provider->children = {{"C", {"a", "b", "c"}}, {"b", {"inside"}}};
        provider->containers = {"b"};
        list->PopulateItems("C");
        log->Clear();
    }
    // Release gives up the world's own reference, so the list then lives only as long as the
    // running call holds on to it. UnInit leaves that reference in place and shuts the list down
    // while it is still working.
    void LetGo(LetGo how) {
        if (how == LetGo::Release) list.Reset();
        else raw->UnInit();
    }
    com::Ptr<controls::ListItem> Item(const std::string& key) const { return control->Item(com::Variant(key)); }
    std::pair<float, float> PointOf(const std::string& key) const { return control->PointOf(Item(key)); }
};

// A tree with the top node T (children x and y; x has a branch of its own), pressed on T.
struct TreeWorld : HostWorld {
    com::Ptr<RecordingTreeDisplay> display = com::Make<RecordingTreeDisplay>(log);
    com::Ptr<Panelkit::QVTreeviewWithCaption> captioned = com::Make<Panelkit::QVTreeviewWithCaption>();
    com::Ptr<Panelkit::IWidget> widget;  // the captioned tree, or the tree itself
    Panelkit::IWidget* raw = nullptr;
    Panelkit::IQVTreeview* rawTree = nullptr;
    com::Ptr<controls::TreeView> control;

    explicit TreeWorld(bool withCaption = false) {
        // Both variants start from the captioned widget and take the tree inside it, so the
        // control below is the inner tree's in either case.
        const com::Ptr<Panelkit::QVTreeview> tree = captioned->QVTreeview1();
        widget = withCaption ? com::Ptr<Panelkit::IWidget>(captioned) : com::Ptr<Panelkit::IWidget>(tree);
        // Without the caption the wrapper goes away here, and the tree is tested standing alone.
        // The references in tree and widget keep it alive.
        if (!withCaption) captioned.Reset();
        raw = widget.Get();
        // The pointer returned by Query is a temporary, so rawTree holds no reference and does not
        // keep the object alive.
        rawTree = com::Query<Panelkit::IQVTreeview>(widget).Get();
        control = tree->tvContainerNodes();
        rawTree->SetTreeviewDisplay(display);
        widget->SetPopulate(provider);
        widget->SetBindWidgetAction(action);
        widget->SetContextMenu(menu);
        widget->SetOLEDragDrop(drag);
        widget->Init(session, server, window, false);
        // The data goes in before Add and Expand, so that x and y exist under T by the time Press
        // and the cases look nodes up by key.
        server->objects = {{"T", {"Top", "", 4}}, {"x", {"X", "T", 4}}, {"y", {"Y", "T", 4}}};
        provider->children = {{"T", {"x", "y"}}, {"x", {"deep"}}};
        provider->parents = {"x"};
        widget->Add("T");
        rawTree->Expand("T");
        Press(2, "T");
        log->Clear();
    }
    void LetGo(LetGo how) {
        if (how == LetGo::Release) widget.Reset();
        else raw->UnInit();
    }
    com::Ptr<controls::Node> Node(const std::string& key) const { return control->Item(com::Variant(key)); }
    std::pair<float, float> PointOf(const std::string& key) const { return control->PointOf(Node(key)); }
    // Turns a key into coordinates, since the control takes presses by position. The key must name
    // a node already in the tree.
    void Press(int16_t button, const std::string& key) {
        const auto [x, y] = PointOf(key);
        control->UserMouseDown(button, 0, x, y);
    }
};

// SweepLettingGo is given the world as a type and takes no constructor argument, so the variant
// with a caption needs a type whose default constructor chooses it.
struct CaptionedTreeWorld : TreeWorld {
    CaptionedTreeWorld() : TreeWorld(true) {}
};

// act gets a world that is already filled and performs the one action under test, either as the
// host through raw or as the user through control.
template <class World>
struct Case {
    std::string name;
    std::function<void(World&)> act;
};

// Runs each case twice, once for each way of letting go: the ten list cases make twenty sweeps,
// the nine tree cases eighteen.
template <class World>
void SweepEachCase(const std::vector<Case<World>>& cases) {
    for (const Case<World>& c : cases)
        for (LetGo how : {LetGo::Release, LetGo::UnInit}) {
            // Adds the case's name to failures raised inside the sweep, which would otherwise not
            // tell which action was running.
            SCOPED_TRACE(c.name);
            test::SweepLettingGo<World>(c.act, how);
        }
}

TEST(LettingGo, the_list_survives_its_host_letting_go_inside_every_call_it_makes) {
    SweepEachCase<ListWorld>({
        {"fill", [](ListWorld& w) { w.raw->PopulateItems("C"); }},
        {"refresh", [](ListWorld& w) { w.raw->Refresh(); }},
        {"double click on a container", [](ListWorld& w) { w.control->UserDblClick(w.Item("b")); }},
        {"right release", [](ListWorld& w) {
             const auto [x, y] = w.PointOf("a");
             w.control->UserMouseUp(2, 0, x, y);
         }},
        {"column click", [](ListWorld& w) { w.control->UserColumnClick(w.control->Column(com::Variant("Size"))); }},
        {"label edit", [](ListWorld& w) { w.control->UserEditLabel(w.Item("c"), "renamed"); }},
        {"key press", [](ListWorld& w) { w.control->UserKeyPress(65); }},
        {"drag and drop", [](ListWorld& w) {
             // Both points are read before the first gesture. Letting go during the drag can empty
             // the list, and Item("b") would then find nothing.
             const auto [ax, ay] = w.PointOf("a");
             const auto [bx, by] = w.PointOf("b");
             w.control->UserMouseMove(1, 0, ax, ay);
             w.control->UserDragOver(bx, by);
             w.control->UserDragDrop(bx, by);
         }},
        {"add", [](ListWorld& w) { w.raw->Add("d"); }},
        {"describe again", [](ListWorld& w) { w.raw->RefreshItemDisplay("a"); }},
    });
}

// One set of cases serves both tree worlds because raw and rawTree are interfaces: in the
// captioned world the host's calls go through the wrapper, while the gestures go to the inner
// tree's control.
template <class World>
std::vector<Case<World>> TreeCases() {
    return {
        {"expand", [](World& w) { w.control->UserToggle(w.Node("x")); }},
        {"expand by the host", [](World& w) { w.rawTree->Expand("x"); }},
        {"fill by the host", [](World& w) { w.raw->PopulateItems("x"); }},
        {"refresh", [](World& w) { w.raw->Refresh(); }},
        {"click", [](World& w) { w.control->UserClick(w.Node("y")); }},
        {"right release", [](World& w) {
             const auto [x, y] = w.PointOf("y");
             w.control->UserMouseUp(2, 0, x, y);
         }},
        {"drag and drop", [](World& w) {
             const auto [x, y] = w.PointOf("y");
             // The constructor left the press on T, so y is pressed first to make the following
             // move a drag of y.
             w.Press(1, "y");
             w.control->UserMouseMove(1, 0, x, y);
             const auto [tx, ty] = w.PointOf("T");
             w.control->UserDragOver(tx, ty);
             w.control->UserDragDrop(tx, ty);
         }},
        {"add", [](World& w) { w.raw->Add("U"); }},
        {"describe again", [](World& w) { w.raw->RefreshItemDisplay("y"); }},
    };
}

TEST(LettingGo, the_tree_survives_its_host_letting_go_inside_every_call_it_makes) {
    SweepEachCase<TreeWorld>(TreeCases<TreeWorld>());
}

TEST(LettingGo, the_captioned_tree_survives_its_host_letting_go_inside_every_call_it_makes) {
    SweepEachCase<CaptionedTreeWorld>(TreeCases<CaptionedTreeWorld>());
}

}  // namespace
