// A tree branch fill of 10,000 children: through CPopulateQuorvaneObjects over the SQLite content
// server, each node named through CQuorvaneDisplayItem, against the same widget filled from an
// in-memory provider and display. Both print the time per key.
#include "BenchHost.h"
#include "GeneratedSite.h"
#include "NamingDisplay.h"

#include "QVTreeview.h"
#include "providers/CPopulateQuorvaneObjects.h"
#include "providers/ProviderValues.h"


#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {
using providers_test::NamingDisplay;
namespace generated = providers_test::generated;

// Sizes the generated site, the keys in memory and the check after each fill, so the two sides
// always fill the same number of nodes.
constexpr int kChildren = 10'000;

// The keys and names of the generated channel's postings, held in memory.
class MemoryProvider final : public com::Object<MemoryProvider, Panelkit::ProviderValues> {
public:
    explicit MemoryProvider(std::vector<std::string> keys) : m_keys(std::move(keys)) {}

    int32_t Count() override { return static_cast<int32_t>(m_keys.size()); }
    // Counts from zero without a range check; the caller stays below Count().
    std::string Item(const com::Variant& vntIndexKey) override { return m_keys[static_cast<std::size_t>(vntIndexKey.ToLong())]; }
    bool IsContainer(const std::string&) override { return false; }
    bool IsLeafNode(const std::string&) override { return true; }
    bool IsParentNode(const std::string&) override { return false; }

private:
    std::vector<std::string> m_keys;
};

struct Host : providers_test::BenchHost {
    Host() : BenchHost("providers-bench", generated::SiteWithPostings(kChildren)) {}
};

// Built on first use and shared by both benchmarks, so the site is imported once. ScratchFolder's
// static is finished during this construction and is therefore destroyed later, which leaves the
// folder in place while the host removes its settings file.
Host& TheHost() {
    static Host host;
    return host;
}

// The loop shared by both benchmarks, which differ only in provider, display and what beforeEach
// does. Only PopulateItems runs with the clock on; setting up and taking down the widget do not
// count.
void Fill(benchmark::State& state, const com::Ptr<Panelkit::IPopulate>& provider,
          const com::Ptr<NamingDisplay>& display, const std::function<void()>& beforeEach) {
    Host& host = TheHost();
    for (auto _ : state) {
        state.PauseTiming();
        beforeEach();
        auto tree = com::Make<Panelkit::QVTreeview>();
        tree->SetTreeviewDisplay(display);
        tree->SetPopulate(provider);
        tree->Init(host.content->Session(), host.content->Server(), host.mainWindow, false);
        tree->Add(generated::Channel);
        state.ResumeTiming();
        tree->PopulateItems(generated::Channel);
        state.PauseTiming();
        // The channel's own node counts as well, so a full fill holds 10,001. An error reported
        // here makes RunWithRatios return 1. The rest of the body still runs, so the tree is
        // closed either way.
        if (tree->tvContainerNodes()->Count() != kChildren + 1) state.SkipWithError("the fill lost children");
        tree->UnInit();
        // Released while the clock is stopped, so destroying the nodes is not timed. The clock
        // must run again before the loop comes round.
        tree.Reset();
        state.ResumeTiming();
    }
    // The rate is keys per second, and kInvert turns it into seconds per key: a fill of 50 ms is
    // 200,000 keys a second, shown as 5 microseconds.
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChildren,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every fill reads the nodes from the database, as the first fill after a start does.
void ServerBranchFill(benchmark::State& state) {
    Host& host = TheHost();
    auto provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
    provider->Init(host.content->Session(), host.content->Server(), false);
    auto display =
        com::Make<NamingDisplay>(providers_test::NodeNames(host.content->Session(), host.content->Server()));
    Fill(state, provider, display, [&] { host.content->DropCache(); });
}

void MemoryBranchFill(benchmark::State& state) {
    std::vector<std::string> keys;
    // The channel needs a name beside its children, because the display's lookup uses at(), which
    // throws for an unknown key.
    std::unordered_map<std::string, std::string> names{{generated::Channel, "Channels"}};
    char key[40];
    for (int i = 0; i < kChildren; ++i) {
        std::snprintf(key, sizeof key, "{20000000-0000-0000-0000-%012d}", i);
        keys.push_back(key);
        names[key] = "Posting " + std::to_string(i);
    }
    // The map is captured by value, so the display's names do not depend on this function's local.
    auto display = com::Make<NamingDisplay>([names](const std::string& k) { return names.at(k); });
    Fill(state, com::Make<MemoryProvider>(std::move(keys)), display, [] {});
}
}  // namespace

BENCHMARK(MemoryBranchFill)->Unit(benchmark::kMillisecond);
BENCHMARK(ServerBranchFill)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"ServerBranchFill", "MemoryBranchFill", 5.0}});
}
