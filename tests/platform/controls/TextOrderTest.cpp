// A run of texts comes out in the order of their collation keys, equal keys in the order added.
#include "controls/Collation.h"
#include "controls/TextOrder.h"

#include "support/LocaleScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

// Thousands of texts: starts that differ in the first key byte, one long start whose keys agree in
// their first eight bytes and more, and the same names spelled in other cases (equal keys), in no
// particular order. A sort that deals entries by their bytes must give what comparing whole keys
// gives, stably, both ways.
TEST(TextOrder, a_long_run_comes_out_as_a_stable_sort_by_whole_keys) {
    const test::LocaleScope locale("en_US.UTF-8");
    const std::shared_ptr<const controls::Collation> collation = controls::Collation::User();
    const char* const starts[] = {"Posting ", "POSTING ", "Post ", "Report 2024 part ", "r", "\xc3\x84rger "};
    std::vector<std::string> texts, keys;
    for (uint32_t i = 0; i < 6000; ++i) {
        texts.push_back(starts[i % std::size(starts)] + std::to_string(((i * 2654435761u) >> 16) % 900));
        keys.push_back(collation->SortKey(texts.back()));
    }
    for (const bool descending : {false, true}) {
        controls::TextOrder order(*collation, texts.size());
        for (const std::string& text : texts) order.Add(text);
        std::vector<uint32_t> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0u);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](uint32_t a, uint32_t b) { return descending ? keys[a] > keys[b] : keys[a] < keys[b]; });
        EXPECT_EQ(order.Sorted(descending), expected) << (descending ? "descending" : "ascending");
    }
}
