// Subscribing sinks to an object's events and raising them, late-bound as a host would.
#include "com/EventSource.h"
#include "com/Object.h"

#include "support/ErrorOf.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {
using test::RecordingSink;

class IBell : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{22222222-0000-0000-0000-0000000000E0}");
};

// Rings with a text and a by-reference cancel flag; Ring returns whether a sink cancelled.
class Bell final : public com::Object<Bell, IBell, com::EventSourceOf<Bell>> {
public:
    // Sinks subscribe under this id, not under IBell::IID, which Advise refuses.
    static constexpr com::Guid EventsIID = com::Guid::Literal("{22222222-0000-0000-0000-0000000000E1}");
    // A sink that binds by id only sees the 7, and logs it as "#7"; the others see the name.
    static constexpr com::EventMember kRinging{7, "Ringing"};

    // One args array serves all the sinks in turn, so a flag set by one is seen by the next and is
    // still there when the raise is over.
    bool Ring(const std::string& text) {
        com::Variant args[] = {com::Variant(text), com::Variant(false)};
        // Called with the error of a sink that failed. Throwing from here makes the error leave
        // RaiseEvent, but only once the remaining sinks have had their call.
        RaiseEvent(kRinging, args, [this](const com::Error& error) {
            if (failReports) throw com::Error(1, "report", "no dialog");
            reported.push_back(error.Description());
        });
        // Reads the local array and no member, because a sink may have dropped the last reference
        // to the bell during the raise.
        return args[1].ToBool();
    }

    std::vector<std::string> reported;  // sink failures, as the owner reports them
    bool failReports = false;

    static const com::DispatchTable<Bell>& Members() {
        static const com::DispatchTable<Bell> table{com::Method(1, "Ring", &Bell::Ring)};
        return table;
    }
};

// Holds one bell and the log that its sinks write to. Members are destroyed in reverse order, so
// the bell, with any sinks it still holds, goes before the log.
class EventSourceTest : public ::testing::Test {
protected:
    com::Ptr<RecordingSink> Sink(std::string label, RecordingSink::Binding binding = RecordingSink::Binding::ByName) {
        return com::Make<RecordingSink>(log, std::move(label), binding);
    }
    // The number returned identifies this subscription and is what Unadvise needs to end it.
    int32_t Subscribe(const com::Ptr<RecordingSink>& sink) { return com::Advise(bell, Bell::EventsIID, sink); }
    bool Ring(const std::string& text) { return com::CallMethod(bell, "Ring", {com::Variant(text)}).ToBool(); }

    std::vector<std::string> log;
    com::Ptr<com::Unknown> bell = com::Make<Bell>();
    // A static_cast cannot go down from a virtual base, so the bell is queried for IBell first and
    // cast from there. The queried pointer is a temporary: the reference is good only while
    // something else, normally the bell member, keeps the object alive.
    Bell& Raw() { return static_cast<Bell&>(*com::Query<IBell>(bell)); }
};
}  // namespace

TEST_F(EventSourceTest, sinks_hear_each_event_in_subscription_order_by_name_or_by_id) {
    Subscribe(Sink("a"));
    Subscribe(Sink("b", RecordingSink::Binding::ByIdOnly));
    Ring("one");
    Ring("two");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Ringing(one, False)", "b:#7(one, False)", "a:Ringing(two, False)",
                                             "b:#7(two, False)"}));
}

TEST_F(EventSourceTest, a_by_reference_argument_set_by_one_sink_reaches_the_next_and_the_raiser) {
    const auto canceller = Sink("a");
    // The sink logs before it runs OnEvent, so "a" still shows False while "b", called next, shows
    // True.
    canceller->OnEvent = [](std::span<com::Variant> args) { args[1] = com::Variant(true); };
    Subscribe(canceller);
    Subscribe(Sink("b"));
    EXPECT_TRUE(Ring("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:Ringing(x, False)", "b:Ringing(x, True)"}));
}

TEST_F(EventSourceTest, unsubscribing_stops_a_sink_also_from_inside_an_event) {
    const auto a = Sink("a");
    const int32_t first = Subscribe(a);
    const int32_t second = Subscribe(Sink("b"));
    // Sink "a" comes first and removes "b" while the raise of "x" is under way, so "b" is skipped
    // even for that event.
    a->OnEvent = [&](std::span<com::Variant>) { com::Unadvise(bell, second); };
    Ring("x");
    com::Unadvise(bell, first);
    Ring("y");
    EXPECT_EQ(log, std::vector<std::string>{"a:Ringing(x, False)"});
    // A subscription number is good for one Unadvise; using it again is an error.
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::Unadvise(bell, first); }), com::err::InvalidArgument);
}

TEST_F(EventSourceTest, subscribing_to_another_interface_or_without_a_sink_is_refused) {
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::Advise(bell, IBell::IID, Sink("a")); }), com::err::InvalidArgument);
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::Advise(bell, Bell::EventsIID, nullptr); }), com::err::ObjectRequired);
    EXPECT_EQ(::test::ErrorNumberOf([&] {
                  // The late-bound Advise takes the interface id as text, and text that does not
                  // parse is refused like a wrong id.
                  com::CallMethod(bell, "Advise", {com::Variant("not an id"), com::Variant(Sink("a"))});
              }),
              com::err::InvalidArgument);
    // An empty log after a raise shows that none of the refused calls left a subscription behind.
    Ring("x");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSourceTest, a_failing_sink_is_reported_and_the_next_sink_still_hears_the_event) {
    const auto failing = Sink("a");
    failing->OnEvent = [](std::span<com::Variant>) { throw com::Error(13, "sink", "bad handler"); };
    const auto throwing = Sink("b");
    // An exception that is no com::Error reaches the report as one, with its what() text as the
    // description.
    throwing->OnEvent = [](std::span<com::Variant>) { throw std::runtime_error("not a com error"); };
    Subscribe(failing);
    Subscribe(throwing);
    Subscribe(Sink("c"));
    Ring("x");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Ringing(x, False)", "b:Ringing(x, False)", "c:Ringing(x, False)"}));
    EXPECT_EQ(Raw().reported, (std::vector<std::string>{"bad handler", "not a com error"}));
}

TEST_F(EventSourceTest, a_report_that_fails_leaves_the_raise_after_every_sink_had_its_call) {
    const auto failing = Sink("a");
    failing->OnEvent = [](std::span<com::Variant>) { throw com::Error(13, "sink", "bad handler"); };
    Subscribe(failing);
    Subscribe(Sink("b"));
    // The sink's error goes to the report function, which now throws "no dialog". The caller gets
    // that error instead of "bad handler", and "b" has still been called.
    Raw().failReports = true;
    EXPECT_EQ(::test::ErrorOf([&] { Ring("x"); }).Description(), "no dialog");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventSourceTest, a_sink_may_release_the_last_reference_to_the_source_inside_the_event) {
    const auto releasing = Sink("a");
    releasing->OnEvent = [&](std::span<com::Variant>) { bell.Reset(); };
    Subscribe(releasing);
    Subscribe(Sink("b"));
    // Counted while the bell and both sinks are alive. The local pointer keeps "a" afterwards, but
    // "b" is held by the bell alone, so the count drops by two.
    const int64_t alive = com::Unknown::LiveObjects();
    // Taken before the raise, as the bell member is null once the sink has run. The pointer
    // dangles after Ring returns and must not be used again.
    Bell* raw = &Raw();  // the host's reference is the only one: the sink drops it
    raw->Ring("x");
    EXPECT_EQ(log.size(), 2u) << "the second sink hears the event too";
    EXPECT_EQ(com::Unknown::LiveObjects(), alive - 2) << "the bell, and the sink only it held, go after the raise";
}
