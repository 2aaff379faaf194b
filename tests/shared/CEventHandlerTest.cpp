/*
 * Queues node changes on the handler, fires them and compares what the host window's frame logged,
 * entry by entry and in order. The fixture opens a sample site, a host window and a scripted
 * driver that collects error dialogs. The usual course is Init with the server, session and
 * window, then Add calls, which only queue, then a Fire call, which sends. Failures are set up for
 * a chosen event path, so a test can break the firing at a known point. The last part fires while
 * the host drops or un-initialises the handler from inside an event.
 */
#include "HostWindows.h"
#include "SampleSite.h"

#include "CEventHandler.h"

#include "controls/ScriptedUserDriver.h"

#include "com/Registry.h"

#include <gtest/gtest.h>
#include "support/ErrorOf.h"
#include "support/LetGoSweep.h"

namespace {
namespace guid = testing_shared::guid;
using outside::DeliveredEvent;
using Events = std::vector<DeliveredEvent>;

// The third field is the call that delivered the event. Node events arrive through DispatchEvent;
// shortcut events are logged with "FireEvent", so the tests write those entries out in full.
DeliveredEvent Dispatched(std::string path, std::string name) { return {std::move(path), std::move(name), "DispatchEvent"}; }
// Log entries are compared whole, so the trailing slash counts: a node's own path ends in one,
// while the path of a child under its parent, built by ChildPath, does not.
std::string NodePath(const std::string& g) { return "Database/" + g + "/"; }
std::string ChildPath(const std::string& parent, const std::string& child) {
    return "Database/" + parent + "/Children." + child;
}

// The fixture has the same name as the class it tests, so the class has to be written as
// Panelkit::CEventHandler throughout; the bare name means the fixture.
class CEventHandler : public ::testing::Test {
protected:
    com::Ptr<ox::Node> NodeOf(const std::string& g) { return site->Server()->GetNodeByGuid(g, true); }
    const Events& Log() const { return window->Frame().EventLog(); }
    void Init() { handler->Init(site->Server(), site->Session(), window); }

    // One change of every kind, queued in the reverse of the firing order.
    void QueueOneOfEach() {
        handler->AddNodeShortcutModifiedEvent("{SC}");
        handler->AddShortcutsToNodeChangedEvent(NodeOf(guid::PressKit2025));
        handler->AddNodeChangedEvent(NodeOf(guid::Logo));
        handler->AddNodeMovedEvent(NodeOf(guid::Imprint), "{OLD}");
        handler->AddComplexNodeDeletedEvent(com::Variant("{C}"), com::Variant("{PC}"));
        handler->AddSimpleNodeDeletedEvent("{S}");
        handler->AddNodeCreatedEvent(NodeOf(guid::Home));
    }
    // The seven queued changes give twelve events. A creation sends two (the node, then its place
    // under the parent), a simple deletion one, since it names no parent, and a complex deletion
    // two. A move sends four: gone from the old parent, deleted, added under the new parent,
    // added. The three remaining kinds send one each. The entry with the literal GUID is the one
    // that AddShortcutsToNodeChangedEvent for PressKit2025 leads to.
    static Events OneOfEachFired() {
        return {
            Dispatched(NodePath(guid::Home), "Added"),
            Dispatched(ChildPath(guid::PublicSite, guid::Home), "Added"),
            Dispatched("Database/{S}/", "Deleted"),
            Dispatched("Database/{C}/", "Deleted"),
            Dispatched("Database/{PC}/Children.{C}", "Deleted"),
            Dispatched(ChildPath("{OLD}", guid::Imprint), "Deleted"),
            Dispatched(NodePath(guid::Imprint), "Deleted"),
            Dispatched(ChildPath(guid::Legal, guid::Imprint), "Added"),
            Dispatched(NodePath(guid::Imprint), "Added"),
            Dispatched(NodePath(guid::Logo), "Modified"),
            Dispatched(NodePath("{EE149C71-A0C1-581C-9673-4024B70ECA89}"), "Modified"),
            {"Database/{SC}/Shortcuts", "Modified", "FireEvent"},
        };
    }

    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    com::Ptr<Panelkit::CEventHandler> handler = com::Make<Panelkit::CEventHandler>();
    controls::ScriptedUserDriver driver;
    // Declared after the driver because it is built from it; members are destroyed in reverse
    // order, so the installation ends while the driver still exists.
    controls::ScopedUserDriver installed{driver};
};

}  // namespace

// The queueing runs from shortcuts back to creations, so a handler that sent changes in the order
// they were added would fail here.
TEST_F(CEventHandler, fires_every_kind_in_the_fixed_order_whatever_the_queueing_order) {
    Init();
    QueueOneOfEach();
    EXPECT_TRUE(Log().empty()) << "nothing is sent while changes are added";
    handler->FireAllEvents();
    EXPECT_EQ(Log(), OneOfEachFired());
}

TEST_F(CEventHandler, firing_twice_sends_twice_and_clearing_discards_unsent) {
    Init();
    handler->FireAllEvents();
    EXPECT_TRUE(Log().empty()) << "empty queues send nothing";
    // The modification is queued before the creation of the same node, yet the creation's two
    // events are expected first: the kind sets the order, not the time of adding.
    handler->AddNodeChangedEvent(NodeOf(guid::Home));
    handler->AddNodeCreatedEvent(NodeOf(guid::Home));
    handler->FireAllEvents();
    handler->FireAllEvents();
    const Events once{Dispatched(NodePath(guid::Home), "Added"), Dispatched(ChildPath(guid::PublicSite, guid::Home), "Added"),
                      Dispatched(NodePath(guid::Home), "Modified")};
    // Firing does not empty the queues. One round sends three events, so after two rounds the log
    // holds the same three twice, six in all.
    Events twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Log(), twice);

    handler->ClearAllEvents();
    handler->FireAllEvents();
    EXPECT_EQ(Log().size(), twice.size()) << "cleared changes are never sent";
    handler->AddSimpleNodeDeletedEvent("{AFTER}");
    // Fires a single kind on its own, without going through FireAllEvents. It needs no new Init,
    // since ClearAllEvents drops the queued changes but not the window.
    handler->FireSimpleNodeDeletedEvents();
    EXPECT_EQ(Log().back(), Dispatched("Database/{AFTER}/", "Deleted")) << "still initialised, same main window";
}

// Init takes effect once: the repeated call neither switches the output to the second window nor
// throws away the deletion queued before it.
TEST_F(CEventHandler, a_second_init_keeps_the_first_objects_and_the_queue) {
    Init();
    handler->AddSimpleNodeDeletedEvent("{KEPT}");
    const auto other = testing_shared::NewHostWindow();
    handler->Init(site->Server(), site->Session(), other);
    handler->FireAllEvents();
    EXPECT_EQ(Log(), (Events{Dispatched("Database/{KEPT}/", "Deleted")}));
    EXPECT_TRUE(other->Frame().EventLog().empty());
}

// The first value is the deleted node and the second its parent. Both are turned into text for the
// path, so 12 and 3.5 give "Database/12/" and then "Database/3.5/Children.12".
TEST_F(CEventHandler, complex_deletions_accept_any_value_with_a_text_form) {
    Init();
    handler->AddComplexNodeDeletedEvent(com::Variant(12), com::Variant(3.5));
    handler->FireComplexNodeDeletedEvents();
    EXPECT_EQ(Log(), (Events{Dispatched("Database/12/", "Deleted"), Dispatched("Database/3.5/Children.12", "Deleted")}));
}

// Before Init there are no queues, so adding fails at once, and so does firing although nothing
// was added. UnInit is harmless in that state, and after a real Init it leads back to it.
TEST_F(CEventHandler, without_init_adding_and_firing_fail_and_uninit_is_ignored) {
    handler->UnInit();
    EXPECT_EQ(::test::ErrorNumberOf([&] { handler->AddSimpleNodeDeletedEvent("{X}"); }), com::err::ObjectRequired);
    EXPECT_EQ(::test::ErrorNumberOf([&] { handler->FireAllEvents(); }), com::err::ObjectRequired);
    Init();
    handler->UnInit();
    EXPECT_EQ(::test::ErrorNumberOf([&] { handler->AddNodeChangedEvent(NodeOf(guid::Home)); }), com::err::ObjectRequired);
}

// ClearAllEvents creates fresh queues even where Init never ran. Adding then succeeds, unlike in
// the test above, and the missing window is noticed only when there is an event to send.
TEST_F(CEventHandler, clearing_a_never_initialised_handler_gives_empty_queues_without_objects) {
    handler->ClearAllEvents();
    handler->FireAllEvents();  // nothing queued: nothing needs the main window
    handler->AddSimpleNodeDeletedEvent("{X}");
    EXPECT_EQ(::test::ErrorNumberOf([&] { handler->FireSimpleNodeDeletedEvents(); }), com::err::ObjectRequired);
}

TEST_F(CEventHandler, a_failure_while_firing_ends_it_and_later_kinds_are_not_fired) {
    Init();
    QueueOneOfEach();
    // The delivery chosen to fail is the first event of the complex deletion, so its second event,
    // the one under {PC}, is not sent either.
    testing_shared::FailDeliveriesOf(*window, "Database/{C}/");
    EXPECT_NE(::test::ErrorNumberOf([&] { handler->FireAllEvents(); }), 0);
    const Events fired = OneOfEachFired();
    // The first three expected entries are the two for the creation of Home and the one for {S}.
    // The failed delivery leaves no entry in the log.
    EXPECT_EQ(Log(), Events(fired.begin(), fired.begin() + 3)) << "creations and the simple deletion went out";
}

// Shortcut events treat failure differently from the other kinds: FireAllEvents does not raise,
// the error goes to a dialog that names the procedure, and the walk continues with {GOOD}.
TEST_F(CEventHandler, a_failing_shortcut_event_is_reported_and_the_next_is_sent) {
    Init();
    handler->AddNodeShortcutModifiedEvent("{BAD}");
    handler->AddNodeShortcutModifiedEvent("{GOOD}");
    testing_shared::FailDeliveriesOf(*window, "Database/{BAD}/Shortcuts");
    handler->FireAllEvents();
    EXPECT_EQ(Log(), (Events{{"Database/{GOOD}/Shortcuts", "Modified", "FireEvent"}}));
    ASSERT_EQ(driver.ErrorDialogs().size(), 1u);
    EXPECT_NE(driver.ErrorDialogs()[0].details.find("OxCliCmn::RaiseDbEvnt"), std::string::npos);
}

// Clearing must not empty the list that is being walked. The subscriber clears during the delivery
// of {A}; {B} belongs to the same walk and still goes out, whereas the change to Home waits in a
// queue not yet started and is lost.
TEST_F(CEventHandler, clearing_from_inside_an_event_leaves_the_walk_in_progress_whole) {
    Init();
    handler->AddSimpleNodeDeletedEvent("{A}");
    handler->AddSimpleNodeDeletedEvent("{B}");
    handler->AddNodeChangedEvent(NodeOf(guid::Home));
    window->Frame().Subscribe([this](const DeliveredEvent& event) {
        if (event.path == "Database/{A}/") handler->ClearAllEvents();
    });
    handler->FireAllEvents();
    EXPECT_EQ(Log(), (Events{Dispatched("Database/{A}/", "Deleted"), Dispatched("Database/{B}/", "Deleted")}))
        << "the deletions started go out; the changes were cleared before their turn";
}

// Calls through com::Unknown by member name, the way a script would, so the names and the argument
// conversion are tested too: the number 7 arrives as the text "7" in both paths.
TEST_F(CEventHandler, late_bound_members_work_by_name) {
    com::Ptr<com::Unknown> object = handler;
    com::CallMethod(object, "Init", {com::Variant(site->Server()), com::Variant(site->Session()), com::Variant(window)});
    com::CallMethod(object, "AddComplexNodeDeletedEvent", {com::Variant(7), com::Variant("{P}")});
    com::CallMethod(object, "FireAllEvents");
    EXPECT_EQ(Log(), (Events{Dispatched("Database/7/", "Deleted"), Dispatched("Database/{P}/Children.7", "Deleted")}));
}

// Not creatable concerns creation by name through the registry, which must fail with
// CannotCreateObject. Code that knows the class can still build it with com::Make, as the last
// check does.
TEST(CEventHandlerRegistration, listed_under_the_panelkit_identities_and_not_creatable) {
    const com::ClassInfo* info = com::Registry::Instance().Find("Panelkit.CEventHandler");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->classId, com::Guid::Literal("{9548CCFC-D525-11D3-9354-00C04F57E0C7}"));
    EXPECT_EQ(info->defaultInterface, com::Guid::Literal("{0E513EB7-0765-11D4-92C7-00C04F8F3914}"));
    EXPECT_EQ(info->typeLibrary, com::Guid::Literal("{7B9CED17-A438-11D3-B861-00C04F59224B}"));
    EXPECT_FALSE(info->creatable);
    EXPECT_EQ(::test::ErrorNumberOf([] { com::Registry::Instance().CreateObject("Panelkit.CEventHandler"); }),
              com::err::CannotCreateObject);
    EXPECT_TRUE(com::Make<Panelkit::CEventHandler>()->Supports(Panelkit::_CEventHandler::IID));
}

namespace {

// The handler fired with one change of every kind queued; the host lets go of it in one event.
struct FiringWorld {
    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    com::Ptr<Panelkit::CEventHandler> handler = com::Make<Panelkit::CEventHandler>();
    // Once LetGo has reset the handler pointer, this world no longer keeps the object alive, so
    // the handler itself has to last until the running FireAllEvents returns.
    Panelkit::CEventHandler* const raw = handler.Get();  // how the host calls: its reference may go meanwhile
    std::function<void()> hook;

    FiringWorld() {
        handler->Init(site->Server(), site->Session(), window);
        const auto node = [&](const std::string& g) { return site->Server()->GetNodeByGuid(g, true); };
        handler->AddNodeCreatedEvent(node(guid::Home));
        handler->AddSimpleNodeDeletedEvent("{S}");
        handler->AddComplexNodeDeletedEvent(com::Variant("{C}"), com::Variant("{PC}"));
        handler->AddNodeMovedEvent(node(guid::Imprint), "{OLD}");
        handler->AddNodeChangedEvent(node(guid::Logo));
        handler->AddShortcutsToNodeChangedEvent(node(guid::PressKit2025));
        handler->AddNodeShortcutModifiedEvent("{SC}");
        // The subscriber looks at the hook on each event instead of copying it, so a hook set
        // after construction still takes effect; until one is set, events pass without further
        // action.
        window->Frame().Subscribe([this](const DeliveredEvent&) {
            if (hook) hook();
        });
    }
    void OnEachCall(std::function<void()> h) { hook = std::move(h); }
    // Release drops the reference held here, while UnInit leaves the object alive but takes away
    // the server, session and window it works with. Firing must withstand both in the middle of a
    // walk.
    void LetGo(test::LetGo how) {
        if (how == test::LetGo::Release) handler.Reset();
        else raw->UnInit();
    }
    std::size_t ErrorsShown() const { return driver.ErrorDialogs().size(); }
};

// Each way of letting go gets its own sweep over fresh worlds, since surviving the loss of a
// reference says nothing about surviving the loss of the window.
TEST(CEventHandlerLettingGo, firing_survives_the_host_letting_go_of_the_handler_inside_any_event) {
    for (test::LetGo how : {test::LetGo::Release, test::LetGo::UnInit})
        test::SweepLettingGo<FiringWorld>([](FiringWorld& w) { w.raw->FireAllEvents(); }, how);
}

}  // namespace
