/*
 * Checks which events the Notify functions send to the main window, in what order and with which
 * paths. Most tests call a function and compare the host frame's event log with the expected list;
 * one uses a recorder to look at the event objects themselves. Two ways of failing are kept apart:
 * RaiseDbEvnt reports an error in a dialog and returns, while the dispatching functions pass it to
 * the caller and stop.
 */
#include "HostWindows.h"
#include "SampleSite.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Notify.h"

#include "commondlg/CommonDialogObject.h"

#include "interfaces/ClassIds.h"

#include "controls/ScriptedUserDriver.h"

#include <gtest/gtest.h>

namespace {
namespace guid = testing_shared::guid;
using outside::DeliveredEvent;
using Events = std::vector<DeliveredEvent>;

// The third field tells how the event reached the frame, so a test also notices when a dispatched
// event is sent late bound or the reverse.
DeliveredEvent Dispatched(std::string path, std::string name) { return {std::move(path), std::move(name), "DispatchEvent"}; }
DeliveredEvent Fired(std::string path, std::string name) { return {std::move(path), std::move(name), "FireEvent"}; }

// A node's own path ends with a slash, a child path does not: "Database/{G}/" but
// "Database/{P}/Children.{G}". Subscribers that compare whole paths depend on this.
std::string NodePath(const std::string& g) { return "Database/" + g + "/"; }
std::string ChildPath(const std::string& parent, const std::string& child) {
    return "Database/" + parent + "/Children." + child;
}

class Notify : public ::testing::Test {
protected:
    com::Ptr<ox::Node> NodeOf(const std::string& g) { return site->Server()->GetNodeByGuid(g, true); }
    // Reads the log of the current window, so assigning a new window starts from an empty log.
    const Events& Log() const { return window->Frame().EventLog(); }

    template <class T>
    static com::Ptr<T> New(const com::Guid& classId) { return OxCliCmn::CreateOutside<T>(classId); }
    com::Ptr<ox::StringList> Texts(std::initializer_list<std::string> texts) {
        auto list = New<ox::StringList>(ox::CLSID_StringList);
        for (const std::string& text : texts) list->Add(text);
        return list;
    }
    com::Ptr<ox::NodeList> Nodes(std::initializer_list<std::string> guids) {
        auto list = New<ox::NodeList>(ox::CLSID_NodeList);
        list->Init(site->Server(), site->Session(), 0);
        for (const std::string& g : guids) list->Add(NodeOf(g));
        return list;
    }

    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    controls::ScriptedUserDriver driver;
    // Must stay below driver: members are destroyed in reverse order, so the installation ends
    // while the driver still exists.
    controls::ScopedUserDriver installed{driver};
};
}  // namespace

TEST_F(Notify, each_kind_of_change_sends_its_events_in_order) {
    // The deletion calls take GUID texts and no node, so made-up values such as {G} will do.
    OxCliCmn::NotifySimpleNodeDeleted("{G}", window);
    EXPECT_EQ(Log(), (Events{Dispatched("Database/{G}/", "Deleted")}));

    window = testing_shared::NewHostWindow();
    OxCliCmn::NotifyComplexNodeDeleted("{G}", "{P}", window);
    EXPECT_EQ(Log(), (Events{Dispatched("Database/{G}/", "Deleted"), Dispatched("Database/{P}/Children.{G}", "Deleted")}));

    window = testing_shared::NewHostWindow();
    OxCliCmn::NotifyNodeCreated(NodeOf(guid::News), window);
    // The parent is not an argument of NotifyNodeCreated; Channels comes from the node itself.
    EXPECT_EQ(Log(), (Events{Dispatched(NodePath(guid::News), "Added"),
                             Dispatched(ChildPath(guid::Channels, guid::News), "Added")}));

    window = testing_shared::NewHostWindow();
    OxCliCmn::NotifyNodeChanged(NodeOf(guid::Home), window);
    EXPECT_EQ(Log(), (Events{Dispatched(NodePath(guid::Home), "Modified")}));
}

TEST_F(Notify, a_move_sends_four_events_and_links_to_the_current_parent) {
    // The move comes before the notification. By then the node answers with its new parent, Legal,
    // so the old one, PublicSite, has to be passed in as a GUID.
    site->Move(guid::Home, guid::Legal);
    site->DropCache();
    OxCliCmn::NotifyNodeMoved(NodeOf(guid::Home), guid::PublicSite, window);
    // Both deletions precede both additions, and within each pair the link to the parent comes
    // before the node itself.
    EXPECT_EQ(Log(), (Events{Dispatched(ChildPath(guid::PublicSite, guid::Home), "Deleted"),
                             Dispatched(NodePath(guid::Home), "Deleted"),
                             Dispatched(ChildPath(guid::Legal, guid::Home), "Added"),
                             Dispatched(NodePath(guid::Home), "Added")}));
}

TEST_F(Notify, shortcut_changes_modify_every_shortcut_in_query_order) {
    OxCliCmn::NotifyShortcutsToNodeChanged(site->Server(), NodeOf(guid::Home), window);
    EXPECT_TRUE(Log().empty()) << "a node without shortcuts sends nothing";

    OxCliCmn::NotifyShortcutsToNodeChanged(site->Server(), NodeOf(guid::QuarterlyResults), window);
    EXPECT_EQ(Log(), (Events{Dispatched(NodePath("{1BD26FBE-1007-52C4-A48D-48883A221A59}"), "Modified"),
                             Dispatched(NodePath("{712CA6E7-CA5F-59E8-96AF-0144267AF4D4}"), "Modified"),
                             Dispatched(NodePath("{2F938D9C-6A8D-50B4-9A1A-987D13A8C332}"), "Modified")}));
}

TEST_F(Notify, raise_db_event_fires_late_bound_with_or_without_a_sub_path) {
    OxCliCmn::RaiseDbEvnt(window, "{G}", "Shortcuts", "Modified");
    OxCliCmn::RaiseDbEvnt(window, "{G}", "", "Modified");
    // An empty sub path also drops the slash: "Database/{G}", unlike the dispatched
    // "Database/{G}/".
    EXPECT_EQ(Log(), (Events{Fired("Database/{G}/Shortcuts", "Modified"), Fired("Database/{G}", "Modified")}));
}

TEST_F(Notify, a_failing_fire_event_is_reported_and_the_call_returns) {
    // The recorded calls are static and would carry over from earlier tests, spoiling the count of
    // 1 at the end.
    outside::CommonDialogObject::ClearCalls();
    testing_shared::FailDeliveriesOf(*window, "Database/{BAD}/Shortcuts");
    OxCliCmn::RaiseDbEvnt(window, "{BAD}", "Shortcuts", "Modified");
    OxCliCmn::RaiseDbEvnt(window, "{GOOD}", "Shortcuts", "Modified");
    // The refused event is missing from the log, and the second call still gets through on the
    // same window.
    EXPECT_EQ(Log(), (Events{Fired("Database/{GOOD}/Shortcuts", "Modified")}));
    ASSERT_EQ(driver.ErrorDialogs().size(), 1u);
    EXPECT_EQ(driver.ErrorDialogs()[0].details,
              "Error: \t\t\thost refused Database/{BAD}/Shortcuts\r\nSource: \t\t\tOxCliCmn::RaiseDbEvnt");
    EXPECT_EQ(outside::CommonDialogObject::Calls().size(), 1u);
}

TEST_F(Notify, list_forms_walk_their_lists_in_order_pairing_entry_by_entry) {
    OxCliCmn::NotifySimpleNodeDeletedList(Texts({"{A}", "{B}"}), window);
    OxCliCmn::NotifyComplexNodeDeletedList(Texts({"{C}", "{D}"}), Texts({"{PC}", "{PD}"}), window);
    OxCliCmn::NotifyNodeCreatedList(Nodes({guid::Home, guid::Legal}), window);
    OxCliCmn::NotifyNodeChangedList(Nodes({guid::Logo, guid::Images}), window);
    OxCliCmn::NotifyNodeMovedList(Nodes({guid::Imprint}), Texts({"{OLD}"}), window);
    OxCliCmn::NotifyShortcutsToNodeChangedList(site->Server(), Nodes({guid::PressKit2025, guid::Home}), window);
    // One window collects the events of all six calls: 2 + 4 + 4 + 2 + 4 + 1 = 17. Parents pair
    // with nodes by position, so {C} goes with {PC} and {D} with {PD}. Home has no shortcuts and
    // adds nothing, which leaves the last entry to PressKit2025.
    const Events expected{
        Dispatched("Database/{A}/", "Deleted"),
        Dispatched("Database/{B}/", "Deleted"),
        Dispatched("Database/{C}/", "Deleted"),
        Dispatched("Database/{PC}/Children.{C}", "Deleted"),
        Dispatched("Database/{D}/", "Deleted"),
        Dispatched("Database/{PD}/Children.{D}", "Deleted"),
        Dispatched(NodePath(guid::Home), "Added"),
        Dispatched(ChildPath(guid::PublicSite, guid::Home), "Added"),
        Dispatched(NodePath(guid::Legal), "Added"),
        Dispatched(ChildPath(guid::PublicSite, guid::Legal), "Added"),
        Dispatched(NodePath(guid::Logo), "Modified"),
        Dispatched(NodePath(guid::Images), "Modified"),
        Dispatched(ChildPath("{OLD}", guid::Imprint), "Deleted"),
        Dispatched(NodePath(guid::Imprint), "Deleted"),
        Dispatched(ChildPath(guid::Legal, guid::Imprint), "Added"),
        Dispatched(NodePath(guid::Imprint), "Added"),
        Dispatched(NodePath("{EE149C71-A0C1-581C-9673-4024B70ECA89}"), "Modified"),
    };
    EXPECT_EQ(Log(), expected);
}

TEST_F(Notify, a_failing_dispatch_stops_the_sequence_and_passes_on) {
    testing_shared::FailDeliveriesOf(*window, "Database/{B}/");
    try {
        OxCliCmn::NotifySimpleNodeDeletedList(Texts({"{A}", "{B}", "{C}"}), window);
        FAIL() << "the failure must reach the caller";
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Description(), "host refused Database/{B}/");
    }
    EXPECT_EQ(Log(), (Events{Dispatched("Database/{A}/", "Deleted")})) << "sent stays sent, the rest is not sent";
    // No dialog here, unlike RaiseDbEvnt: the caller gets the error and decides whether to show
    // it.
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

TEST_F(Notify, one_event_object_serves_every_event_of_a_call) {
    // The recorder copies the texts at each dispatch, because a reused event object is overwritten
    // by the next one. The pointers it keeps serve for comparing addresses and are not followed.
    const auto recorder = com::Make<testing_shared::EventRecorder>();
    OxCliCmn::NotifyNodeMoved(NodeOf(guid::Home), "{OLD}", recorder);
    OxCliCmn::NotifyNodeCreatedList(Nodes({guid::Legal, guid::Imprint}), recorder);
    const auto& log = recorder->Log();
    // Entries 0 to 3 come from the move, 4 to 7 from the list with two events per node. The two
    // groups are not compared with each other, so sharing is required within a call and left open
    // between calls.
    ASSERT_EQ(log.size(), 8u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(log[i].event, log[0].event) << "move event " << i;
    for (std::size_t i = 5; i < 8; ++i) EXPECT_EQ(log[i].event, log[4].event) << "list event " << i;
    EXPECT_EQ(log[1].path, NodePath(guid::Home)) << "the reused event carries each event's own texts";
    EXPECT_EQ(log[1].eventName, "Deleted");
}

TEST_F(Notify, nothing_to_notify_without_a_main_window) {
    try {
        OxCliCmn::NotifyNodeChanged(NodeOf(guid::Home), nullptr);
        FAIL();
    } catch (const com::Error& e) {
        // A null window is an error for the caller to handle; the notification is not silently
        // skipped.
        EXPECT_EQ(e.Number(), com::err::ObjectRequired);
    }
}
