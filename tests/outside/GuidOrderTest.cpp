#include "server/GuidOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace outside {
namespace {

// Each list comes out in byte order, as SQLite's BINARY collation orders texts, with every row
// still beside its own text.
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
    for (const auto& list : lists) {
        std::vector<GuidOrder::Entry> entries;
        for (std::size_t i = 0; i < list.size(); ++i) entries.push_back({0, list[i], i});
        GuidOrder::Sort(entries);
        std::vector<std::string> expected = list;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(std::string(entries[i].text), expected[i]) << "list starting " << list.front() << ", place " << i;
            EXPECT_EQ(list[entries[i].row], entries[i].text);
        }
    }
}

// Many GUIDs of a random site, some of them twice, some sharing long prefixes: each is placed
// as a plain sort of the texts places it.
TEST(GuidOrderTest, sorts_many_guids_as_a_plain_sort_does) {
    std::mt19937 random(7);
    std::vector<std::string> texts;
    char text[40];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(text, sizeof text, "{%08X-%04X-4%03X-8000-%012X}", static_cast<unsigned>(random()) % (i % 3 ? 0xFFFFFFFFu : 16u),
                      static_cast<unsigned>(random() & 0xFFFF), static_cast<unsigned>(random() & 0xFFF), i % 50);
        texts.push_back(text);
        if (i % 97 == 0) texts.push_back(text);
    }
    std::vector<GuidOrder::Entry> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) entries.push_back({0, texts[i], i});
    GuidOrder::Sort(entries);
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(std::string(entries[i].text), expected[i]) << "place " << i;
        ASSERT_EQ(texts[entries[i].row], entries[i].text);
    }
}

}  // namespace
}  // namespace outside
