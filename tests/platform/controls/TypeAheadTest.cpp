/*
 * Feeds typed UTF-16 units to a TypeAhead along with a list of texts and checks which position it
 * picks. The typist carries each match forward as the current position, and a clock moved by hand
 * decides whether a letter extends the prefix or begins a new one.
 */
#include "controls/TypeAhead.h"

#include <gtest/gtest.h>

using controls::TypeAhead;

namespace {

// Types UTF-16 units one by one at the given clock; the last answer counts.
struct Typist {
    std::chrono::steady_clock::time_point now{};
    TypeAhead typeAhead;
    std::optional<std::size_t> current;
    // The clock reads this object's own time through its address, so a Typist must stay where it
    // was made.
    Typist() { typeAhead.SetClock([this] { return now; }); }
    std::optional<std::size_t> Type(std::u16string_view text, const std::vector<std::string>& texts) {
        std::optional<std::size_t> at;
        for (const char16_t unit : text) at = typeAhead.Type(static_cast<int16_t>(unit), texts, current);
        // A failed match keeps the earlier position, so the next search starts from there.
        if (at) current = at;
        return at;
    }
};

}  // namespace

TEST(TypeAhead, a_prefix_matches_without_regard_to_case_also_beyond_ascii_and_a_pause_starts_again) {
    const std::vector<std::string> texts{"Zebra", "Ärger", "ärmel", "Über", "Straße", "Strand"};
    Typist typist;
    EXPECT_EQ(typist.Type(u"ä", texts), 1u);
    EXPECT_EQ(typist.Type(u"ä", texts), 2u) << "the same letter cycles";
    EXPECT_EQ(typist.Type(u"Ä", texts), 1u);
    typist.now += TypeAhead::Pause + std::chrono::milliseconds(1);
    EXPECT_EQ(typist.Type(u"ü", texts), 3u);
    typist.now += TypeAhead::Pause + std::chrono::milliseconds(1);
    EXPECT_EQ(typist.Type(u"STRA", texts), 4u);
    EXPECT_EQ(typist.Type(u"n", texts), 5u) << "the prefix grows while typed together";
    // 900 milliseconds is still within the pause, so q extends "stran".
    typist.now += std::chrono::milliseconds(900);
    EXPECT_FALSE(typist.Type(u"q", texts)) << "still the same prefix: 'strandq' matches nothing";
    typist.now += TypeAhead::Pause + std::chrono::milliseconds(1);
    EXPECT_EQ(typist.Type(u"z", texts), 0u);
}

TEST(TypeAhead, control_characters_and_empty_lists_match_nothing) {
    Typist typist;
    EXPECT_FALSE(typist.Type(u"a", {}));
    EXPECT_FALSE(typist.Type(u"\b", {"a"}));
    EXPECT_FALSE(typist.Type(u"\xD800", {"a"})) << "half a surrogate pair";
    EXPECT_EQ(typist.Type(u"A", {"b", "a"}), 1u);
}
