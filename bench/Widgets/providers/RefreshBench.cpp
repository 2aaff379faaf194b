// The tree's refresh with the person's state kept, on 10,000 nodes: the root channel's 100
// channels of 99 postings each, every channel open, a posting deep down as the top row and
// another one selected. Refreshing the root channel reads it all again and opens, selects and
// scrolls back by key; the baseline is the plain refill a host would do without kept state:
// clearing the tree and opening the same 100 branches again. Both read the same keys from the
// same in-memory provider and name them through the same display object, so the ratio is what
// keeping the state costs.
#include "BenchHost.h"
#include "GeneratedSite.h"
#include "NamingDisplay.h"

#include "QVTreeview.h"
#include "contracts/abstract/IBindWidgetAction.h"
#include "providers/ProviderValues.h"


#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {
using providers_test::NamingDisplay;
namespace generated = providers_test::generated;

constexpr int kChannels = 100;
constexpr int kPostingsEach = 99;  // with the channels: 10,000 nodes below the root channel

// The generated site's containers and their children, and the name of every key, in memory.
struct SiteInMemory {
    std::unordered_map<std::string, std::vector<std::string>> children;
    std::unordered_map<std::string, std::string> names{{generated::Channel, "Channels"}};

    SiteInMemory() {
        for (int c = 1; c <= kChannels; ++c) {
            const std::string channel = generated::ChannelKey(c);
            children[generated::Channel].push_back(channel);
            names[channel] = "Channel " + std::to_string(c);
            for (int i = 0; i < kPostingsEach; ++i) {
                children[channel].push_back(generated::PostingKey(c, i));
                names[generated::PostingKey(c, i)] = "Posting " + std::to_string(i);
            }
        }
    }
};

class MemoryProvider final : public com::Object<MemoryProvider, Panelkit::ProviderValues> {
public:
    explicit MemoryProvider(const SiteInMemory& site) : m_site(site) {}

    int32_t Count() override { return static_cast<int32_t>(Children().size()); }
    std::string Item(const com::Variant& vntIndexKey) override { return Children()[static_cast<std::size_t>(vntIndexKey.ToLong())]; }
    bool IsContainer(const std::string& key) override { return IsParentNode(key); }
    bool IsLeafNode(const std::string& key) override { return !IsParentNode(key); }
    bool IsParentNode(const std::string& key) override { return m_site.children.contains(key); }

private:
    const std::vector<std::string>& Children() { return m_site.children.at(ContainerKey()); }
    const SiteInMemory& m_site;
};

// The server the refresh looks the root channel up on, the host's main window, and the site in memory.
struct Host : providers_test::BenchHost {
    Host() : BenchHost("refresh-bench", generated::SiteWithChannels(kChannels, kPostingsEach)) {}
    SiteInMemory site;
};

Host& TheHost() {
    static Host host;
    return host;
}

// The root channel with every channel open, as the person left it.
com::Ptr<Panelkit::QVTreeview> OpenTree(Host& host) {
    auto tree = com::Make<Panelkit::QVTreeview>();
    tree->SetTreeviewDisplay(com::Make<NamingDisplay>([&host](const std::string& key) { return host.site.names.at(key); }));
    tree->SetPopulate(com::Make<MemoryProvider>(host.site));
    tree->SetBindWidgetAction(com::Make<Panelkit::abstract::IBindWidgetAction>());
    tree->Init(host.content->Session(), host.content->Server(), host.mainWindow, false);
    tree->Add(generated::Channel);
    tree->Expand(generated::Channel);
    for (int c = 1; c <= kChannels; ++c) tree->Expand(generated::ChannelKey(c));
    return tree;
}

controls::Node& NodeOf(const Panelkit::QVTreeview& tree, const std::string& key) { return *tree.tvContainerNodes()->Find(key); }

void CheckAllShown(benchmark::State& state, const Panelkit::QVTreeview& tree) {
    if (tree.tvContainerNodes()->Count() != 1 + kChannels * (1 + kPostingsEach)) state.SkipWithError("nodes were lost");
    if (!NodeOf(tree, generated::ChannelKey(kChannels)).Expanded()) state.SkipWithError("a branch was not opened again");
}

void RefreshKeepingState(benchmark::State& state) {
    Host& host = TheHost();
    const com::Ptr<Panelkit::QVTreeview> tree = OpenTree(host);
    controls::TreeView& control = *tree->tvContainerNodes();
    const std::string top = generated::PostingKey(kChannels / 2, kPostingsEach / 2);
    const std::string selected = generated::PostingKey(kChannels / 2, kPostingsEach - 1);
    control.SetFirstVisible(control.Find(top));
    const auto [x, y] = control.PointOf(control.Find(generated::Channel));
    control.UserMouseDown(2, 0, x, y);  // the refresh works on the pressed node
    for (auto _ : state) {
        state.PauseTiming();
        control.SetSelectedItem(control.Find(selected));
        state.ResumeTiming();
        tree->Refresh();
    }
    CheckAllShown(state, *tree);
    if (control.FirstVisible()->Key() != top || control.SelectedItem()->Key() != selected)
        state.SkipWithError("the top row or the selection moved");
    tree->UnInit();
}

void PlainRefill(benchmark::State& state) {
    Host& host = TheHost();
    const com::Ptr<Panelkit::QVTreeview> tree = OpenTree(host);
    for (auto _ : state) {
        tree->Clear();
        tree->Add(generated::Channel);
        tree->Expand(generated::Channel);
        for (int c = 1; c <= kChannels; ++c) tree->Expand(generated::ChannelKey(c));
    }
    CheckAllShown(state, *tree);
    tree->UnInit();
}
}  // namespace

BENCHMARK(PlainRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshKeepingState)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"RefreshKeepingState", "PlainRefill", 2.0}});
}
