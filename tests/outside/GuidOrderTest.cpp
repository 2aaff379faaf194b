#include "server/GuidOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace outside {
namespace {

// The texts come out in byte order (SQLite's BINARY collation, as a plain sort of std::string
// gives it), each with the row it went in with.
void ExpectSortedLikeAPlainSort(const std::vector<std::string>& texts) {
    std::vector<GuidOrder::Entry> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) entries.push_back({0, texts[i], i});
    GuidOrder::Sort(entries);
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(std::string(entries[i].text), expected[i]) << "list starting " << texts.front() << ", place " << i;
        ASSERT_EQ(texts[entries[i].row], entries[i].text);
    }
}

TEST(GuidOrderTest, sorts_in_byte_order_whatever_the_texts_share) {
    const std::vector<std::vector<std::string>> lists{
        {"{BA}", "{AZ}", "{CA}"},  // the first byte after the shared one decides, later ones disagree
        // a shared prefix longer than the key, then ties in the eight bytes after it
        {"{00000000-0000-0000-0000-000000000012}", "{00000000-0000-0000-0000-000000000010}",
         "{00000000-0000-0000-0000-00000000001}", "{00000000-0000-0000-0000-000000000011}"},
        {"prefix-12345678-b", "prefix-12345678-a", "prefix-12345678", "prefix-1234567"},  // prefixes of each other
        {"ab", std::string("ab\0", 3), "a", "", std::string("a\0b", 3)},                 // NUL against the end
        {"\xC3\xA9", "z", "\x80", "\xFF\xFF", "A", "b", "a\x80"},  // bytes above 0x7F sort after ASCII
        {"same", "same", "same"},
        {"only"},
    };
    for (const auto& list : lists) ExpectSortedLikeAPlainSort(list);
}

// Many GUIDs of a random site, some of them twice, a third of them sharing long prefixes.
TEST(GuidOrderTest, sorts_many_guids_as_a_plain_sort_does) {
    std::mt19937 random(7);
    std::vector<std::string> texts;
    char text[40];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(text, sizeof text, "{%08X-%04X-4%03X-8000-%012X}",
                      static_cast<unsigned>(random()) % (i % 3 ? 0xFFFFFFFFu : 16u),
                      static_cast<unsigned>(random() & 0xFFFF), static_cast<unsigned>(random() & 0xFFF), i % 50);
        texts.push_back(text);
        if (i % 97 == 0) texts.push_back(text);
    }
    ExpectSortedLikeAPlainSort(texts);
}

}  // namespace
}  // namespace outside
