/*
 * Checks that a Guid is parsed from braced text in either case, printed in upper case, and
 * compared and hashed by value, and that malformed text throws error 5 with that text quoted in
 * the description.
 */
#include "com/Error.h"
#include "com/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

using com::Guid;

TEST(Guid, parses_and_prints_the_braced_form_in_upper_case) {
    const Guid g = Guid::Parse("{7b9ced17-a438-11d3-b861-00c04f59224b}");
    EXPECT_EQ(g.ToString(), "{7B9CED17-A438-11D3-B861-00C04F59224B}");
    EXPECT_EQ(g, Guid::Literal("{7B9CED17-A438-11D3-B861-00C04F59224B}"));
}

TEST(Guid, compares_and_hashes_by_value) {
    const Guid a = Guid::Parse("{00000000-0000-0000-0000-000000000001}");
    const Guid b = Guid::Parse("{00000000-0000-0000-0000-000000000002}");
    EXPECT_LT(a, b);
    EXPECT_NE(a, b);
    std::unordered_set<Guid> set{a, b, Guid::Parse(a.ToString())};
    // The third element is a copy of a made through its text, so it must hash and compare equal to
    // a and add nothing.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(Guid().IsNull());
}

TEST(Guid, bad_text_fails_with_invalid_argument_naming_the_text) {
    // In order: empty, no braces, a last group one digit short, an x where the first hyphen
    // belongs, and a Z that is no hex digit.
    for (const char* text : {"", "7B9CED17-A438-11D3-B861-00C04F59224B", "{7B9CED17-A438-11D3-B861-00C04F59224}",
                             "{7B9CED17xA438-11D3-B861-00C04F59224B}", "{ZB9CED17-A438-11D3-B861-00C04F59224B}"}) {
        try {
            Guid::Parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const com::Error& e) {
            EXPECT_EQ(e.Number(), 5);
            EXPECT_NE(e.Description().find("'" + std::string(text) + "'"), std::string::npos) << e.Description();
        }
    }
}
