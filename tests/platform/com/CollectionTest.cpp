/*
 * Exercises com::Collection, an ordered list whose entries may carry a key, through direct calls
 * and through calls by name. A number selects by position and a string by key, and failed calls
 * must leave the entries as they were.
 */
#include "com/Collection.h"

#include <gtest/gtest.h>

#include <functional>
#include "support/ErrorOf.h"

using com::Collection;
using com::Variant;

namespace {

// Writes the entries in order, with the key in brackets where there is one: "a" under "A", then
// "e" without a key, gives "a(A) e ".
std::string Items(const Collection& c) {
    std::string all;
    for (const auto& entry : c) all += entry.item.ToString() + (entry.key ? "(" + *entry.key + ")" : "") + " ";
    return all;
}
}  // namespace

// A floating-point 2.0 serves as a position too, and case is ignored beyond ASCII, as Ü and ü
// show.
TEST(Collection, positions_count_from_one_and_keys_ignore_case) {
    auto c = com::Make<Collection>();
    c->Add("a", "Alpha");
    c->Add("b");
    c->Add("u", "Über");
    EXPECT_EQ(c->Count(), 3);
    EXPECT_EQ(c->Item(1).ToString(), "a");
    EXPECT_EQ(c->Item(2.0).ToString(), "b");
    EXPECT_EQ(c->Item("ALPHA").ToString(), "a");
    EXPECT_EQ(c->Item("über").ToString(), "u");
    EXPECT_TRUE(c->Contains("ÜBER"));
    EXPECT_EQ(::test::ErrorNumberOf([&] { c->Add("again", "über"); }), com::err::DuplicateKey);
    EXPECT_EQ(c->Count(), 3);
}

TEST(Collection, missing_key_or_position_fails_with_invalid_argument) {
    auto c = com::Make<Collection>();
    c->Add(1, "one");
    // With one entry, 0 and 2 lie just outside the valid positions; an unknown key and an empty
    // Variant fail alike.
    for (const Variant& bad : {Variant(0), Variant(2), Variant("two"), Variant()}) {
        EXPECT_EQ(::test::ErrorNumberOf([&] { c->Item(bad); }), com::err::InvalidArgument);
        EXPECT_EQ(::test::ErrorNumberOf([&] { c->Remove(bad); }), com::err::InvalidArgument);
    }
    EXPECT_EQ(c->Count(), 1);
}

TEST(Collection, add_before_and_after_by_position_or_key_and_remove_keep_order) {
    auto c = com::Make<Collection>();
    c->Add("b", "B");
    c->Add("d", "D");
    // The third argument places before, the fourth after: a goes before position 1, c after key b,
    // and e after position 4, the end by then.
    c->Add("a", "A", 1);
    c->Add("c", "C", Variant::Missing(), "b");
    c->Add("e", std::nullopt, Variant::Missing(), 4);
    EXPECT_EQ(Items(*c), "a(A) b(B) c(C) d(D) e ");
    c->Remove("b");
    c->Remove(1);
    EXPECT_EQ(Items(*c), "c(C) d(D) e ");
    EXPECT_EQ(c->Item("D").ToString(), "d");
    c->Add("b2", "B");  // the removed key is free again
    EXPECT_EQ(c->Item(4).ToString(), "b2");
    // Giving both before and after is refused.
    EXPECT_EQ(::test::ErrorNumberOf([&] { c->Add("x", "X", 1, 2); }), com::err::InvalidArgument);
    EXPECT_EQ(::test::ErrorNumberOf([&] { c->Add("x", "X", "nope"); }), com::err::InvalidArgument);
    EXPECT_FALSE(c->Contains("X"));
}

TEST(Collection, late_bound_members_reach_the_same_entries) {
    auto c = com::Make<Collection>();
    // The lower-case name still reaches Add.
    com::CallMethod(c, "add", {Variant("v"), Variant("K")});
    EXPECT_EQ(com::GetProperty(c, "Count").ToLong(), 1);
    EXPECT_EQ(com::GetProperty(c, "Item", {Variant("k")}).ToString(), "v");
    com::CallMethod(c, "Remove", {Variant(1)});
    EXPECT_EQ(c->Count(), 0);
}
