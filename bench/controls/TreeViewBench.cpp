// 100,000 children under one Sorted tree node, keyed by GUIDs: added with empty text, named, read
// once in order, then every key looked up and removed. Against a std::vector + flat hash map
// baseline doing the same work (the same open-addressing table and case-blind hash as the tree's
// index), and against ten trees of 10,000 (time per node must not grow; the baseline's own
// 10 x 10,000 run shows what the memory hierarchy alone costs). Heap bytes per node are taken
// when every node is named and sorted.
#include "controls/TreeView.h"

#include "HeapBytes.h"
#include "Ratios.h"

#include "com/TextFold.h"

#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kNodes = 100'000;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        char text[40];
        for (int i = 0; i < kNodes; ++i) {
            std::snprintf(text, sizeof text, "{%08X-4A50-11D1-9945-%012X}", i * 7919u, i);
            all.push_back(text);
        }
        return all;
    }();
    return keys;
}

std::string NameOf(int i) { return "Item " + std::to_string((i * 7919) % kNodes); }

// Heap bytes per node held at the fullest point of one fill.
class BytesPerNode {
public:
    explicit BytesPerNode(int count) : m_count(count) {}
    void Full() { m_bytes = bench::LiveHeapBytes() - m_before; }
    double Value() const { return static_cast<double>(m_bytes) / m_count; }

private:
    int m_count;
    int64_t m_before = bench::LiveHeapBytes();
    int64_t m_bytes = 0;
};

double FillNameSortAndRemove(int count) {
    BytesPerNode bytes(count);
    auto tree = com::Make<controls::TreeView>();
    const com::Ptr<controls::Node> parent = tree->Add(com::Variant::Missing(), std::nullopt, "root", "Root");
    parent->SetSorted(true);
    const com::Variant relative("root");
    for (int i = 0; i < count; ++i) tree->Add(relative, int16_t{4}, Keys()[i], std::string());
    for (int i = 0; i < count; ++i) tree->Find(Keys()[i])->SetText(NameOf(i));
    benchmark::DoNotOptimize(parent->Child());
    bytes.Full();
    for (int i = 0; i < count; ++i) tree->Remove(com::Variant(std::string_view(Keys()[i])));
    return bytes.Value();
}

void TreeSortedChildren(benchmark::State& state) {
    const auto trees = static_cast<int>(state.range(0));
    double bytes = 0;
    for (auto _ : state)
        for (int t = 0; t < trees; ++t) bytes = FillNameSortAndRemove(kNodes / trees);
    state.SetItemsProcessed(state.iterations() * kNodes);
    state.counters["bytes_per_node"] = bytes;
}

struct Entry {
    std::string key;
    std::string text;
    bool removed = false;
};

double BaselineFill(int count) {
    BytesPerNode bytes(count);
    std::vector<Entry> entries;
    absl::flat_hash_map<std::string, std::size_t, com::NoCaseHash, com::NoCaseEqual> byKey;
    for (int i = 0; i < count; ++i) {
        byKey.emplace(Keys()[i], entries.size());
        entries.push_back({Keys()[i], std::string()});
    }
    for (int i = 0; i < count; ++i) entries[byKey.at(Keys()[i])].text = NameOf(i);
    std::vector<std::pair<std::string, const Entry*>> order;
    for (const Entry& entry : entries) order.emplace_back(com::FoldCase(entry.text), &entry);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(order.front());
    bytes.Full();
    for (int i = 0; i < count; ++i) {
        const auto found = byKey.find(Keys()[i]);
        entries[found->second].removed = true;
        byKey.erase(found);
    }
    return bytes.Value();
}

void VectorAndHashBaseline(benchmark::State& state) {
    const auto trees = static_cast<int>(state.range(0));
    double bytes = 0;
    for (auto _ : state)
        for (int t = 0; t < trees; ++t) bytes = BaselineFill(kNodes / trees);
    state.SetItemsProcessed(state.iterations() * kNodes);
    state.counters["bytes_per_node"] = bytes;
}
}  // namespace

// Arg: how many trees share the 100,000 nodes (1 tree of 100,000 or 10 of 10,000).
BENCHMARK(VectorAndHashBaseline)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeSortedChildren)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"TreeSortedChildren/1", "VectorAndHashBaseline/1", 2.0},
                                 {"TreeSortedChildren/1", "TreeSortedChildren/10", 1.3},
                                 // what the memory hierarchy alone makes of ten times the nodes
                                 {"VectorAndHashBaseline/1", "VectorAndHashBaseline/10", 1.3},
                                 {"TreeSortedChildren/1", "VectorAndHashBaseline/1", 2.0, "bytes_per_node"}});
}
