// Objects across processes, as a host sees them: RemoteTest.Echo is made by ProgID in its own
// server process, which the session bus starts on demand, and driven late-bound through its proxy.

#include "EchoObject.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

using com::Variant;

// Makes a new proxy for each test, so that a test which kills the server does not leave a dead one
// to the next.
class RemoteObjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { com::Registry::Instance().UseRegistryFile(REMOTETEST_REGISTRY); }

    com::Ptr<com::Unknown> echo = com::Registry::Instance().CreateObject("RemoteTest.Echo");
};

// A host object the server calls back: it answers by calling the server again, so both sides
// serve calls while they wait.
class Caller final : public com::Object<Caller> {
public:
    // Has to be set before Twice is called; tests that merely lend a Caller leave it null.
    com::Ptr<com::Unknown> echo;
    // Doubles the text and sends it through the server, so "ab" comes back as "abab".
    Variant Twice(Variant value) { return com::CallMethod(echo, "Echo", {com::Variant(value.ToString() + value.ToString())}); }
    static const com::DispatchTable<Caller>& Members() {
        static const com::DispatchTable<Caller> table{com::Method(1, "Twice", &Caller::Twice)};
        return table;
    }
};

TEST_F(RemoteObjectTest, lives_in_a_server_process_started_on_demand) {
    EXPECT_NE(com::GetProperty(echo, "ProcessId").ToLong(), static_cast<int32_t>(getpid()));
    // IEcho has no members of its own to call; finding it would mean that the object was made in
    // this process.
    EXPECT_FALSE(com::Query<remote_test::IEcho>(echo)) << "a proxy, not the class linked into the test";
}

TEST_F(RemoteObjectTest, every_variant_kind_crosses_unchanged) {
    // The length is given because the text holds a nul, where a plain C string would end. The 22
    // bytes are the 21 written ones and the literal's closing nul.
    const std::string awkward("nul\0byte \xff\xfe not utf-8", 22);
    // Texts D-Bus refuses as strings: a noncharacter, an overlong slash, a surrogate, a cut sequence.
    const char* refused[] = {"\xEF\xBF\xBE", "\xC0\xAF", "\xED\xA0\x80", "end \xE2\x82"};
    // The smallest int32_t is written as a difference because 2147483648 does not fit an int. The
    // list takes in the edges: empty, null and missing values, an empty text and a null object.
    const Variant values[] = {Variant(), Variant::Null(), Variant::Missing(), Variant(true), Variant(false),
                              Variant(int16_t{-32768}), Variant(int32_t{-2147483647 - 1}), Variant(0.1f),
                              Variant(-1.0e300), Variant(com::Date(45000.75)), Variant(awkward), Variant(""),
                              Variant("\xC3\x9C ber \xF0\x9F\x93\xB0"), Variant(refused[0]), Variant(refused[1]),
                              Variant(refused[2]), Variant(refused[3]), Variant(com::Ptr<com::Unknown>())};
    for (const Variant& value : values) {
        const Variant back = com::CallMethod(echo, "Echo", {value});
        // The type comes first and stops the test, as the comparisons below convert and could hide
        // a changed kind.
        ASSERT_EQ(back.Type(), value.Type()) << value.TypeName();
        if (value.IsNumeric() || value.IsString()) {
            EXPECT_EQ(back.ToString(), value.ToString()) << value.TypeName();
        }
        // Text may round a floating value, so the numbers are compared as well.
        if (value.Type() == com::VarType::Double || value.Type() == com::VarType::Single) {
            EXPECT_EQ(back.ToDouble(), value.ToDouble()) << "exactly";
        }
        // The one object in the list is null and must come back as null.
        if (value.IsObject()) {
            EXPECT_FALSE(back.ToObject());
        }
    }
}

TEST_F(RemoteObjectTest, by_reference_arguments_are_written_back) {
    Variant args[] = {Variant("left"), Variant(int32_t{7})};
    // The array itself is passed, so the server's changes land in args; CallMethod is given a
    // temporary list instead.
    com::Invoke(echo, "Swap", com::CallKind::Method, args);
    // Types travel with the values: the text's place now holds the number 7 and the other way
    // round.
    EXPECT_EQ(args[0].ToLong(), 7);
    EXPECT_EQ(args[1].StringValue(), "left");
}

TEST_F(RemoteObjectTest, calls_by_dispatch_id_and_property_kinds) {
    com::Ptr<com::Dispatch> dispatch = com::Query<com::Dispatch>(echo);
    Variant args[] = {Variant("by id")};
    // Asking for ECHO finds Echo, so names are matched without regard to case.
    EXPECT_EQ(dispatch->Invoke(dispatch->IdOfName("ECHO"), com::CallKind::Method, args).StringValue(), "by id");
    EXPECT_EQ(::test::ErrorNumberOf([&] { dispatch->IdOfName("NoSuchMember"); }), com::err::NotSupported);
}

TEST_F(RemoteObjectTest, a_call_by_name_is_one_round_trip_and_an_unknown_name_fails_with_438) {
    // A proxy of its own, on which no member has been called by name yet.
    const com::Ptr<com::Unknown> fresh = com::Registry::Instance().CreateObject("RemoteTest.Echo");
    // This reading counts itself. From 10, the two calls make 11 and 12 and the next reading
    // answers 13; a separate name lookup would show up as more.
    const int32_t before = com::GetProperty(echo, "ServedCalls").ToLong();
    EXPECT_EQ(com::CallMethod(fresh, "Echo", {Variant("first")}).StringValue(), "first");
    EXPECT_EQ(com::CallMethod(fresh, "ECHO", {Variant("again")}).StringValue(), "again");
    EXPECT_EQ(com::GetProperty(echo, "ServedCalls").ToLong(), before + 3) << "two calls and this one";
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::CallMethod(fresh, "NoSuchMember"); }), com::err::NotSupported);
}

TEST_F(RemoteObjectTest, an_error_raised_in_the_server_arrives_with_number_source_and_description) {
    const com::Error error = ::test::ErrorOf([&] {
        com::CallMethod(echo, "Raise", {Variant(int32_t{-2147221104}), Variant("Pageview.Probe"), Variant("it broke: \xff:")});
    });
    EXPECT_EQ(error.Number(), -2147221104);
    EXPECT_EQ(error.Source(), "Pageview.Probe");
    EXPECT_EQ(error.Description(), "it broke: \xff:") << "any bytes, separators included";
}

TEST_F(RemoteObjectTest, an_object_coming_home_is_the_original) {
    const com::Ptr<Caller> mine = com::Make<Caller>();
    com::CallMethod(echo, "Keep", {Variant(mine)});
    // The server held a proxy for mine, yet the host must get its own object back, not a proxy to
    // that proxy.
    EXPECT_TRUE(com::GetProperty(echo, "Kept").ToObject().SameObject(mine));
    const com::Ptr<com::Unknown> other = com::Registry::Instance().CreateObject("RemoteTest.Echo");
    com::CallMethod(echo, "Keep", {Variant(other)});
    // The other direction: the server's own object comes back as the same object the host already
    // holds.
    EXPECT_TRUE(com::GetProperty(echo, "Kept").ToObject().SameObject(other)) << "the server's own object";
}

TEST_F(RemoteObjectTest, calls_back_into_the_host_while_the_host_waits) {
    const com::Ptr<Caller> caller = com::Make<Caller>();
    caller->echo = echo;
    // Three calls nest here: the host waits in CallBack, the server waits in Twice, and Twice
    // calls Echo on the server. If either side stopped serving while it waited, this would hang.
    const Variant back = com::CallMethod(echo, "CallBack", {Variant(caller), Variant("Twice"), Variant("ab")});
    EXPECT_EQ(back.StringValue(), "abab");
}

TEST_F(RemoteObjectTest, releasing_a_lent_object_frees_it_in_the_owner) {
    // The inner block ends the host's own reference, so whatever is left above this count is held
    // for the server.
    const int64_t before = com::Unknown::LiveObjects();
    {
        const com::Ptr<Caller> lent = com::Make<Caller>();
        com::CallMethod(echo, "Keep", {Variant(lent)});
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before + 1) << "the server still holds it";
    // Keeping an empty value replaces the stored object, which is the server's last hold on it.
    com::CallMethod(echo, "Keep", {Variant()});
    com::GetProperty(echo, "ProcessId");  // the server's release arrives before this answer
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

TEST_F(RemoteObjectTest, a_dead_server_makes_the_next_call_fail_clearly) {
    // SIGKILL cannot be caught, so the server has no chance to say goodbye and the host learns of
    // it only from the next call. The assertion stops the test if the signal was not sent.
    ASSERT_EQ(kill(com::GetProperty(echo, "ProcessId").ToLong(), SIGKILL), 0);
    const com::Error error = ::test::ErrorOf([&] { com::CallMethod(echo, "Echo", {Variant("anyone?")}); });
    EXPECT_EQ(error.Number(), 462);
    EXPECT_NE(error.Description().find("unavailable"), std::string::npos) << error.Description();
}

}  // namespace
