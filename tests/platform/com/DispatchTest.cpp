/*
 * Makes late-bound calls on a small counter object, by name and by id, and checks the result or
 * the error number. Counter's methods are plain C++; its member table ties them to ids, names and
 * call kinds, and the com helpers find the entry there and convert Variant arguments and results.
 * Each test makes its own counters, so no value carries over from one test to the next.
 */
#include "com/Error.h"
#include "com/Object.h"

#include <gtest/gtest.h>
#include "support/ErrorOf.h"

namespace {
class ICounter : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{22222222-0000-0000-0000-000000000001}");
};

class Counter final : public com::Object<Counter, ICounter> {
public:
    int32_t Value() const { return m_value; }
    void SetValue(int32_t v) { m_value = v; }
    // A missing times counts as 1: from 0, Add(2, missing) gives 2, and Add(2, 3) after it gives 2
    // + 2 * 3 = 8.
    int32_t Add(int32_t by, std::optional<int32_t> times) { return m_value += by * times.value_or(1); }
    // The non-const references make both arguments by-reference, so what is written here ends up
    // in the caller's variants.
    void Swap(std::string& text, int16_t& number) {
        text = "changed " + text;
        number = static_cast<int16_t>(number + 1);
    }
    bool IsPositive() const { return m_value > 0; }
    void SetPartner(com::Ptr<ICounter> partner) { m_partner = std::move(partner); }
    com::Ptr<ICounter> Partner() const { return m_partner; }

    static const com::DispatchTable<Counter>& Members() {
        // An id repeats where a property can be both read and written: 1 for Value, 5 for Partner.
        // The call kind then picks the entry. IsPositive has a Get entry only, so a Let on it
        // finds nothing.
        static const com::DispatchTable<Counter> table{
            com::Get(1, "Value", &Counter::Value),       com::Let(1, "Value", &Counter::SetValue),
            com::Method(2, "Add", &Counter::Add),        com::Method(3, "Swap", &Counter::Swap),
            com::Get(4, "IsPositive", &Counter::IsPositive), com::Set(5, "Partner", &Counter::SetPartner),
            com::Get(5, "Partner", &Counter::Partner),
        };
        return table;
    }

private:
    int32_t m_value = 0;
    com::Ptr<ICounter> m_partner;
};

}  // namespace

TEST(Dispatch, calls_by_name_ignoring_case_and_by_id) {
    com::Ptr<com::Unknown> counter = com::Make<Counter>();
    com::LetProperty(counter, "VALUE", 5);
    EXPECT_EQ(com::GetProperty(counter, "value").ToLong(), 5);
    // Only by is passed. With Value at 5 from the Let above, the call gives 5 + 3 * 1 = 8.
    com::Variant args[] = {com::Variant(3)};
    EXPECT_EQ(com::Invoke(counter, 2, com::CallKind::Method, args).ToLong(), 8);
    EXPECT_EQ(com::GetProperty(counter, "IsPositive").ToInteger(), -1) << "True crosses as -1";
}

TEST(Dispatch, optional_arguments_may_be_missing_and_others_may_not) {
    com::Ptr<com::Unknown> counter = com::Make<Counter>();
    EXPECT_EQ(com::CallMethod(counter, "Add", {com::Variant(2), com::Variant::Missing()}).ToLong(), 2);
    EXPECT_EQ(com::CallMethod(counter, "Add", {com::Variant(2), com::Variant(3)}).ToLong(), 8);
    // The three failures differ: by has no default, three arguments are one more than Add takes,
    // and "x" does not convert to a number.
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::CallMethod(counter, "Add"); }), com::err::ArgumentNotOptional);
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::CallMethod(counter, "Add", {1, 2, 3}); }), com::err::WrongArgumentCount);
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::CallMethod(counter, "Add", {"x"}); }), com::err::TypeMismatch);
}

TEST(Dispatch, by_reference_arguments_reach_the_caller) {
    com::Ptr<com::Unknown> counter = com::Make<Counter>();
    // The number is an int16_t, the type Swap takes. The type check at the end shows that the
    // value written back is still an Integer and not widened.
    std::vector<com::Variant> args{com::Variant("text"), com::Variant(int16_t(41))};
    com::Invoke(counter, "Swap", com::CallKind::Method, args);
    EXPECT_EQ(args[0].ToString(), "changed text");
    EXPECT_EQ(args[1].ToInteger(), 42);
    EXPECT_EQ(args[1].Type(), com::VarType::Integer);
}

TEST(Dispatch, object_arguments_are_set_and_read_back_as_the_same_object) {
    auto a = com::Make<Counter>();
    auto b = com::Make<Counter>();
    com::SetProperty(a, "Partner", b);
    EXPECT_TRUE(com::GetProperty(a, "Partner").ToObject().SameObject(com::Ptr<com::Unknown>(b)));
}

TEST(Dispatch, unknown_member_fails_with_438_naming_it) {
    com::Ptr<com::Unknown> counter = com::Make<Counter>();
    try {
        com::CallMethod(counter, "Frobnicate");
        FAIL();
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), 438);
        EXPECT_EQ(e.Description(), "Object doesn't support this property or method: 'Frobnicate'");
    }
    // A known name called with a kind it lacks fails the same way.
    EXPECT_EQ(::test::ErrorNumberOf([&] { com::LetProperty(counter, "IsPositive", true); }), 438);
}
