// Every control whose holder lets go of it from inside one of its events: the control lives until
// the user action that raised the event returns, and nothing stays alive afterwards.
#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/IndexTab.h"
#include "controls/ListView.h"
#include "controls/Menu.h"
#include "controls/TextBox.h"
#include "controls/TreeView.h"
#include "controls/WebBrowser.h"

#include <gtest/gtest.h>

#include <functional>

using namespace controls;

namespace {

// One scenario of the table below. The control is made only when run is called, so building the
// table creates no controls that would disturb the object count.
struct Case {
    std::string name;
    // Makes the control, has its one holder let go in the event, and acts as the user through a
    // pointer of the kind a view holds, which does not keep it alive.
    std::function<void()> run;
};

// Builds a scenario in which holder is the only owner of a control. prepare brings the control to
// a state where the event can happen, connect attaches the release callback to the event, and act
// performs the user action through a plain reference. C has to be named by the caller, because it
// cannot be deduced from a lambda passed as make.
template <class C, class Prepare, class Connect, class Act>
std::function<void()> ReleasedInside(std::function<com::Ptr<C>()> make, Prepare prepare, Connect connect, Act act) {
    // Captures by value, since the result is stored and run after this function's parameters are
    // gone.
    return [=] {
        com::Ptr<C> holder = make();
        // A second com::Ptr here would keep the control alive and make the test pass without
        // proving anything.
        C* const raw = holder.Get();
        // Runs before the callback is connected, so nothing raised while preparing can release the
        // control early.
        prepare(*raw);
        // By reference, so that the handler empties this very holder and not a copy of it.
        connect(*raw, [&holder] { holder.Reset(); });
        // The control may be destroyed by the time this returns, so raw is not used after it.
        act(*raw);
        // An empty holder proves that the handler ran. Without this check a scenario whose event
        // never came would pass.
        EXPECT_FALSE(holder) << "the event was not raised";
    };
}

// Takes any control type, for scenarios that need no preparation.
const auto kNothing = [](auto&) {};
const std::function<com::Ptr<ListView>()> kList = [] { return com::Make<ListView>(); };
const std::function<com::Ptr<TreeView>()> kTree = [] { return com::Make<TreeView>(); };
const std::function<com::Ptr<Form>()> kForm = [] { return com::Make<Form>("Form"); };

TEST(ControlsLettingGo, a_control_survives_its_holder_letting_go_inside_each_of_its_events) {
    const auto listWithItem = [](ListView& list) { list.Add(std::nullopt, "a", "A"); };
    // The child gives the top node a branch, so that the double click in the expand scenario has
    // something to open.
    const auto treeWithBranch = [](TreeView& tree) {
        const auto top = tree.Add(com::Variant::Missing(), std::nullopt, "top", "Top");
        tree.Add(com::Variant(top), static_cast<int16_t>(TreeRelationship::Child), "child", "Child");
    };
    // Events without parameters are connected to letGo directly. For the others a small lambda
    // with the event's signature drops the arguments and calls letGo.
    const Case cases[] = {
        {"button click", ReleasedInside<CommandButton>([] { return com::Make<CommandButton>("OK"); }, kNothing,
                                                       [](CommandButton& b, auto letGo) { b.Click.Connect(letGo); },
                                                       [](CommandButton& b) { b.UserClick(); })},
        {"text change", ReleasedInside<TextBox>([] { return com::Make<TextBox>(); }, kNothing,
                                                [](TextBox& t, auto letGo) { t.Change.Connect(letGo); },
                                                [](TextBox& t) { t.UserType("typed"); })},
        {"menu click", ReleasedInside<Menu>(
                           [] { return com::Make<Menu>("&File", "mnuFileItem", std::vector<std::string>{"&Close"}); },
                           kNothing, [](Menu& m, auto letGo) { m.Click.Connect([letGo](int16_t) { letGo(); }); },
                           [](Menu& m) { m.UserClick(0); })},
        {"tab switch", ReleasedInside<IndexTab>(
                           [] {
                               auto tab = com::Make<IndexTab>();
                               // Two tabs, so that the click on index 1 can change the current
                               // one.
                               tab->SetCaption("One|Two");
                               return tab;
                           },
                           kNothing,
                           [](IndexTab& t, auto letGo) { t.Switch.Connect([letGo](int16_t, int16_t, bool&) { letGo(); }); },
                           [](IndexTab& t) { t.UserClickTab(1); })},
        {"form activation on show", ReleasedInside<Form>(kForm, kNothing,
                                                         [](Form& f, auto letGo) { f.Activate.Connect(letGo); },
                                                         [](Form& f) { f.Show(); })},
        {"form close box", ReleasedInside<Form>(
                               kForm, [](Form& f) { f.Show(); },
                               [](Form& f, auto letGo) { f.QueryUnload.Connect([letGo](bool&, UnloadMode) { letGo(); }); },
                               [](Form& f) { f.UserClose(); })},
        {"list item click", ReleasedInside<ListView>(
                                kList, listWithItem,
                                [](ListView& l, auto letGo) { l.ItemClick.Connect([letGo](com::Ptr<ListItem>) { letGo(); }); },
                                [](ListView& l) { l.UserClick(l.Item(com::Variant("a"))); })},
        {"list double click", ReleasedInside<ListView>(kList, listWithItem,
                                                       [](ListView& l, auto letGo) { l.DblClick.Connect(letGo); },
                                                       [](ListView& l) { l.UserDblClick(l.Item(com::Variant("a"))); })},
        {"list press", ReleasedInside<ListView>(
                           kList, listWithItem,
                           [](ListView& l, auto letGo) {
                               l.MouseDown.Connect([letGo](int16_t, int16_t, float, float) { letGo(); });
                           },
                           [](ListView& l) {
                               // The position is asked from the list rather than written as fixed
                               // numbers, so the press lands on the item whatever the row layout.
                               // Temporaries of the lookup are gone before the click.
                               const auto [x, y] = l.PointOf(l.Item(com::Variant("a")));
                               l.UserClickAt(x, y);
                           })},
        {"tree node click", ReleasedInside<TreeView>(
                                kTree, treeWithBranch,
                                [](TreeView& t, auto letGo) { t.NodeClick.Connect([letGo](com::Ptr<Node>) { letGo(); }); },
                                [](TreeView& t) { t.UserClick(t.Item(com::Variant("top"))); })},
        {"tree expand", ReleasedInside<TreeView>(
                            kTree, treeWithBranch,
                            [](TreeView& t, auto letGo) { t.Expand.Connect([letGo](com::Ptr<Node>) { letGo(); }); },
                            [](TreeView& t) { t.UserDblClick(t.Item(com::Variant("top"))); })},
        {"browser navigation error", ReleasedInside<WebBrowser>(
                                         [] { return com::Make<WebBrowser>(); }, kNothing,
                                         [](WebBrowser& b, auto letGo) {
                                             // The page does not exist, and the error has to be
                                             // raised before Navigate returns, because holder is
                                             // checked right after it.
                                             b.NavigateError.Connect([letGo](std::string) { letGo(); });
                                         },
                                         [](WebBrowser& b) { b.Navigate("file:///no/such/report.html"); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each scenario and compared with the count afterwards, so objects that
        // existed earlier do not matter.
        const int64_t before = com::Unknown::LiveObjects();
        c.run();
        // By now the local holder and its handlers are out of the way. A higher count means a
        // reference cycle or a missed release.
        EXPECT_EQ(com::Unknown::LiveObjects(), before) << "objects left alive";
    }
}

}  // namespace
