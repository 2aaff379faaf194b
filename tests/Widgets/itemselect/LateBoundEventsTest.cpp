// OnSelectedItemKeyChanged as a host that knows the control only by its ProgID hears it: sinks
// subscribed late-bound to the control's events interface, each change in the order the control
// makes it. The person's typing and Browse clicks go through the control models, as the front end
// sends them.
#include "ItemSelectFixture.h"

#include "support/RecordingSink.h"
#include "support/ControlBelow.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/TextBox.h"
#include "controls/TreeView.h"

#include "com/EventSource.h"
#include "com/Registry.h"

namespace itemselect_test {

namespace {
using test::Below;
using test::RecordingSink;

// The interface ID the sinks are advised on. It is written out as a literal, so nothing in these
// tests depends on the control's C++ type; it has to match the ID under which the control fires
// its events.
const com::Guid kEvents = com::Guid::Literal("{5DB9ADEF-4A3B-11D4-9F45-00B0D0285288}");  // __ctlItemSelect
// The mode and type values are plain numbers because a late-bound host passes numbers, not C++
// enumerators. They have to stay equal to the values the control's dialog options expect.
constexpr int32_t kFileOpen = 0;
constexpr int32_t kQuorvaneSelect = 2;
constexpr int32_t kChannel = 4;

class LateBoundEvents : public ItemSelectFixture {
protected:
    // The control member is created by its initializer before this body runs, so Dialog() already
    // has something to ask. Each test therefore starts in file mode.
    LateBoundEvents() { com::LetProperty(Dialog(), "DisplayType", com::Variant(kFileOpen)); }

    com::Ptr<com::Unknown> Dialog() { return com::GetProperty(control, "Dialog").ToObject(); }
    // Returns the sink so that a test can give it an OnEvent handler. Tests that drop the result
    // rely on the subscription itself to keep the sink alive. The cookie is handed out only when
    // asked for, and is what Unadvise needs later.
    com::Ptr<RecordingSink> Subscribed(std::string label, int32_t* cookie = nullptr) {
        const auto sink = com::Make<RecordingSink>(log, std::move(label));
        const int32_t made = com::Advise(control, kEvents, sink);
        if (cookie) *cookie = made;
        return sink;
    }
    void SetKey(const std::string& key) { com::LetProperty(control, "SelectedItemKey", com::Variant(key)); }
    void Type(std::string_view characters) {
        Below<controls::TextBox>(com::Query<controls::Control>(control), "txtSelectedItem")->UserType(characters);
    }
    void Browse() { Below<controls::CommandButton>(com::Query<controls::Control>(control), "btnBrowse")->UserClick(); }
    // Builds the line a RecordingSink writes for one event, for example
    // "host:OnSelectedItemKeyChanged(/srv/a.qop)".
    static std::string Heard(const std::string& label, const std::string& key) {
        return label + ":OnSelectedItemKeyChanged(" + key + ")";
    }

    com::Ptr<com::Unknown> control = com::Registry::Instance().CreateObject("Panelkit.ctlItemSelect");
    std::vector<std::string> log;
};
}  // namespace

// Setting a key in file mode gives two entries and repeating it gives none. Typing adds one entry
// with the whole text, "/srv/a.qopx". The chosen file gives two more and the cancelled dialog
// none, which makes five.
TEST_F(LateBoundEvents, file_mode_changes_reach_the_sink_in_order_with_the_double_event_of_set_and_browse) {
    Subscribed("host");
    SetKey("/srv/a.qop");
    SetKey("/srv/a.qop");  // the same key: nothing
    Type("x");
    driver.QueueFile("/srv/b.qop");
    Browse();
    driver.QueueFileCancel();
    Browse();
    EXPECT_EQ(log, (std::vector<std::string>{Heard("host", "/srv/a.qop"), Heard("host", "/srv/a.qop"),
                                             Heard("host", "/srv/a.qopx"), Heard("host", "/srv/b.qop"),
                                             Heard("host", "/srv/b.qop")}));
}

// Init comes before SetKey because in server mode the key is turned into a name by the server, and
// that fails on a control without a session.
TEST_F(LateBoundEvents, server_mode_changes_by_code_and_by_browse_each_reach_the_sink_once) {
    com::LetProperty(Dialog(), "DisplayType", com::Variant(kQuorvaneSelect));
    com::LetProperty(com::GetProperty(Dialog(), "Quorvane").ToObject(), "WantedQuorvaneTypes", com::Variant(kChannel));
    com::CallMethod(control, "Init", {com::Variant(site->Session()), com::Variant(site->Server()), com::Variant(window), false});
    Subscribed("host");
    SetKey(guid::News);
    Type("typed");  // shown only: the key stays
    // The answer has to be queued before Browse, since the click runs the modal dialog and returns
    // only after it has closed. The script picks Channels in the gallery tree and presses Enter to
    // accept it.
    driver.QueueModal([](controls::Form& form) {
        const com::Ptr<controls::TreeView> tree = Below<controls::TreeView>(com::Ptr<controls::Control>(&form), "tvGallery");
        tree->UserClick(tree->Find(guid::Channels));
        form.UserPressEnter();
    });
    Browse();
    EXPECT_EQ(log, (std::vector<std::string>{Heard("host", guid::News), Heard("host", guid::Channels)}));
    com::CallMethod(control, "UnInit");
}

// The event carries the whole text and not the new character, so the second sink hears "ab" after
// the second keystroke. The first sink is gone by then and has only "a".
TEST_F(LateBoundEvents, two_sinks_both_hear_each_change_and_an_unsubscribed_one_hears_no_more) {
    int32_t firstCookie = 0;
    Subscribed("first", &firstCookie);
    Subscribed("second");
    Type("a");
    com::Unadvise(control, firstCookie);
    Type("b");
    EXPECT_EQ(log, (std::vector<std::string>{Heard("first", "a"), Heard("second", "a"), Heard("second", "ab")}));
}

// The failing sink's entry is still in the log, so the event is recorded before its handler
// throws. The error goes to the error dialog under the control's own procedure name and does not
// reach the code that typed. The later SetKey meets the same failing handler and must still store
// both key and text.
TEST_F(LateBoundEvents, a_failing_sink_is_reported_and_the_next_sink_and_the_control_go_on) {
    Subscribed("failing")->OnEvent = [](std::span<com::Variant>) {
        throw com::Error(com::err::TypeMismatch, "host", "the host's handler failed");
    };
    Subscribed("next");
    Type("a");
    EXPECT_EQ(log, (std::vector<std::string>{Heard("failing", "a"), Heard("next", "a")}));
    EXPECT_EQ(ReportedSources(), std::vector<std::string>{"ctlItemSelect::OnSelectedItemKeyChanged"});
    EXPECT_NE(outside::CommonDialogObject::Calls().at(0).details.find("the host's handler failed"), std::string::npos);
    SetKey("/srv/c.qop");
    EXPECT_EQ(com::GetProperty(control, "SelectedItemKey").ToString(), "/srv/c.qop");
    EXPECT_EQ(com::GetProperty(control, "txtSelectedItemText").ToString(), "/srv/c.qop");
}

// The live count is taken before the sink is made, so falling below it shows that the control
// itself was destroyed and not just the sink.
TEST_F(LateBoundEvents, a_sink_that_releases_the_control_in_the_first_of_two_events_still_hears_the_second) {
    const int64_t before = com::Unknown::LiveObjects();
    Subscribed("host")->OnEvent = [this](std::span<com::Variant>) { control.Reset(); };
    // The pointer returned by Query is a temporary that ends with this statement, so raw holds no
    // reference. Once the handler resets the control, only the control's own hold on itself keeps
    // it alive until Invoke returns.
    com::Dispatch* raw = com::Query<com::Dispatch>(control).Get();  // the host's reference is the only one
    com::Variant args[] = {com::Variant("/srv/a.qop")};
    raw->Invoke(raw->IdOfName("SelectedItemKey"), com::CallKind::Let, args);
    EXPECT_EQ(log, std::vector<std::string>(2, Heard("host", "/srv/a.qop")));
    EXPECT_LT(com::Unknown::LiveObjects(), before) << "the control went when the change was over";
}

}  // namespace itemselect_test
