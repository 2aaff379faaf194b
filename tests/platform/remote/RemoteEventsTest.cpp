// Events across processes, as a host hears them: the host subscribes its own sinks late-bound to
// RemoteTest.Notifier, which lives in the server process, and the server calls them back across
// the process boundary, inside a host's call or on its own.

#include "Notifier.h"

#include "support/ErrorOf.h"
#include "support/RecordingSink.h"

#include "remote/Bus.h"

#include "com/EventSource.h"
#include "com/Registry.h"

#include <gtest/gtest.h>

namespace {

using com::Variant;
using test::RecordingSink;

// Each test gets its own proxies and an empty log. All its sinks write to that one log, so the
// order between sinks can be checked.
class RemoteEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { com::Registry::Instance().UseRegistryFile(REMOTETEST_REGISTRY); }

    // The cookie is handed out only on request, as only a test that unsubscribes needs it. Callers
    // may drop the returned sink, because the subscription keeps it alive.
    com::Ptr<RecordingSink> Subscribed(std::string label, RecordingSink::Binding binding = RecordingSink::Binding::ByName,
                                       int32_t* cookie = nullptr) {
        const auto sink = com::Make<RecordingSink>(log, std::move(label), binding);
        const int32_t made = com::Advise(notifier, remote_test::Notifier::EventsIID, sink);
        if (cookie) *cookie = made;
        return sink;
    }
    bool Notify(const std::string& text) { return com::CallMethod(notifier, "Notify", {Variant(text)}).ToBool(); }
    // Asks Echo for the count, so it still works after the notifier is released.
    int32_t ServerObjects() { return com::GetProperty(echo, "LiveObjects").ToLong(); }
    // Serves the server's calls until something was heard (a bounded wait, not a timing).
    void ServeUntilHeard() {
        // Ends as soon as a sink has written to the log, or after 600 rounds if none does, so a
        // lost event fails the test rather than hanging it.
        for (int i = 0; i < 600 && log.empty(); ++i) remote::Bus::Instance().WaitAndProcess(100);
    }

    com::Ptr<com::Unknown> echo = com::Registry::Instance().CreateObject("RemoteTest.Echo");  // keeps the server
    com::Ptr<com::Unknown> notifier = com::Registry::Instance().CreateObject("RemoteTest.Notifier");
    std::vector<std::string> log;
};

TEST_F(RemoteEventsTest, host_sinks_hear_the_servers_event_in_order_and_write_back_by_reference) {
    const auto canceller = Subscribed("first");
    canceller->OnEvent = [](std::span<Variant> args) { args[1] = Variant(true); };
    // Bound by id only, this sink logs the event as #1, the number in kChanged, and sees the True
    // written by the sink before it.
    Subscribed("second", RecordingSink::Binding::ByIdOnly);
    EXPECT_TRUE(Notify("hello")) << "the server sees what the host's sink wrote back";
    EXPECT_EQ(log, (std::vector<std::string>{"first:Changed(hello, False)", "second:#1(hello, True)"}));
}

TEST_F(RemoteEventsTest, unadvise_stops_a_sink_and_lets_the_server_release_it) {
    // Taken after both proxies were made, so that only sinks change the count.
    const int64_t before = com::Unknown::LiveObjects();
    int32_t cookie = 0;
    Subscribed("gone", RecordingSink::Binding::ByName, &cookie);
    Subscribed("stays");
    com::Unadvise(notifier, cookie);
    Notify("after");
    EXPECT_EQ(log, (std::vector<std::string>{"stays:Changed(after, False)"}));
    EXPECT_EQ(com::Unknown::LiveObjects(), before + 1) << "only the subscribed sink is still held by the server";
    // A cookie is good for one Unadvise; using it again is an error raised by the event source.
    const com::Error error = ::test::ErrorOf([&] { com::Unadvise(notifier, cookie); });
    EXPECT_EQ(error.Number(), com::err::InvalidArgument);
    EXPECT_EQ(error.Source(), "EventSinks");
}

TEST_F(RemoteEventsTest, a_failing_sink_reaches_the_server_with_number_source_and_description) {
    Subscribed("failing")->OnEvent = [](std::span<Variant>) { throw com::Error(-2147221404, "Host.Sink", "no thanks"); };
    Subscribed("next");
    Notify("x");
    // The failure of the first sink must not keep the second from hearing the event.
    EXPECT_EQ(log.back(), "next:Changed(x, False)");
    // The notifier stores one line for each failure, ending in a line break.
    EXPECT_EQ(com::GetProperty(notifier, "SinkFailures").ToString(), "-2147221404|Host.Sink|no thanks\n");
}

TEST_F(RemoteEventsTest, a_sink_releasing_the_source_inside_an_event_the_server_raised_on_its_own) {
    // Both counts are taken while the notifier is alive and before the sink exists.
    const int32_t serverObjects = ServerObjects();
    const int64_t hostObjects = com::Unknown::LiveObjects();
    // Drops the host's only reference in the middle of the event, while the server still waits for
    // the sink to return.
    Subscribed("host")->OnEvent = [this](std::span<Variant>) { notifier.Reset(); };
    com::CallMethod(notifier, "NotifyLater", {Variant("later")});
    // NotifyLater was answered before the event was raised, so the host has to serve the bus
    // itself to hear it.
    ServeUntilHeard();
    EXPECT_EQ(log, (std::vector<std::string>{"host:Changed(later, False)"}));
    EXPECT_FALSE(notifier);
    EXPECT_EQ(ServerObjects(), serverObjects - 1) << "the notifier is gone in the server";
    ServerObjects();  // the server's release of the sink arrives before this answer
    // The sink came and went after the count was taken, so the difference of one is the proxy.
    EXPECT_EQ(com::Unknown::LiveObjects(), hostObjects - 1) << "the proxy and the sink are gone in the host";
}

}  // namespace
