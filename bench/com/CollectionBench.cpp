// Keyed insert and lookup of 100,000 keys: Collection against std::unordered_map<std::string,...>.
#include "com/Collection.h"

#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
// Both sides insert and look up this many keys, and the items processed are counted from it.
constexpr int kKeys = 100'000;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        char text[40];
        for (int i = 0; i < kKeys; ++i) {
            // Widgets key their items by node GUIDs.
            std::snprintf(text, sizeof text, "{%08X-4A50-11D1-9945-%012X}", i * 7919u, i);
            all.push_back(text);
        }
        return all;
    }();
    // The same strings serve both benchmarks, in the same order, so neither side gets easier keys.
    return keys;
}

void CollectionInsertAndLookup(benchmark::State& state) {
    for (auto _ : state) {
        auto c = com::Make<com::Collection>();
        // Each key holds its own position, so the lookups add up 0 to 99,999. That is
        // 4,999,950,000, more than 32 bits can hold, hence the int64_t sum.
        for (int i = 0; i < kKeys; ++i) c->Add(i, Keys()[i]);
        int64_t sum = 0;
        for (const auto& key : Keys()) sum += c->Item(key).ToLong();
        benchmark::DoNotOptimize(sum);
    }
    // A key inserted and then looked up counts as one item, not two.
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void UnorderedMapInsertAndLookup(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_map<std::string, com::Variant> map;
        // An unordered_map does not remember the order of insertion. The vector records it with a
        // second copy of each key, and the baseline's time includes that.
        std::vector<std::string> order;
        for (int i = 0; i < kKeys; ++i) {
            map.emplace(Keys()[i], i);
            order.push_back(Keys()[i]);
        }
        int64_t sum = 0;
        // at() throws for a missing key, so a lost insert cannot pass as a fast lookup.
        for (const auto& key : Keys()) sum += map.at(key).ToLong();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
}  // namespace

BENCHMARK(UnorderedMapInsertAndLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectionInsertAndLookup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The names carry no argument suffix because the benchmarks are registered without Arg. With a
    // baseline of 40 ms, the collection stays within its aim up to 80 ms.
    return bench::RunWithRatios(argc, argv,
                                {{"CollectionInsertAndLookup", "UnorderedMapInsertAndLookup", 2.0}});
}
