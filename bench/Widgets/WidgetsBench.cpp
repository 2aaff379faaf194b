// Branch fill of the tree widget (10,000 and 100,000 children from an in-memory provider with a
// trivial display object) against the tree control's raw insert of the same keyed, sorted nodes;
// list fill with the built-in sort of 100,000 items against std::stable_sort of the same texts.
#include "QVListview.h"
#include "QVTreeview.h"
#include "contracts/abstract/IBindWidgetAction.h"

#include "Ratios.h"

#include "com/TextFold.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One vector of these is made per benchmark run. The provider and the names refer to it without
// copying, so it has to outlive the widget that uses them.
struct Child {
    std::string key;
    std::string text;
};

// Node GUIDs as keys, names in no particular order as texts.
std::vector<Child> MakeChildren(int64_t count) {
    std::vector<Child> made;
    char key[40], text[40];
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i) {
        // The second number is the position, which Names::Of reads back. Child 2 gets
        // "{00003DDE-4A50-11D1-9945-000000000002}", because 2 * 7919 is 3DDE in hex. The 38
        // characters and the closing null fit the 40 bytes.
        std::snprintf(key, sizeof key, "{%08X-4A50-11D1-9945-%012X}", i * 7919u, i);
        // Multiplying by an odd number modulo 2^32 and the XOR both keep different inputs
        // different, so no two children share a text and the sort meets no ties. Neighbours land
        // far apart: child 0 is "Posting 5BD1E995", child 1 "Posting C5E69024".
        std::snprintf(text, sizeof text, "Posting %08X", (i * 2654435761u) ^ 0x5bd1e995u);
        made.push_back({key, text});
    }
    return made;
}

// What the host's display object knows: the name of each key. A key's last twelve hex digits are
// the child's position, so finding a name costs the same however many children there are and the
// figures measure the widget, not its double.
class Names {
public:
    // Keeps a reference only, so the vector must stay alive and unchanged in order while names are
    // looked up.
    explicit Names(const std::vector<Child>& children) : m_children(children) {}

    // The name of a key the children lack (the top-level node) is the key itself.
    const std::string& Of(const std::string& key) const {
        std::size_t at = 0;
        // The length is tested first so that the digits can be read without running past the end.
        // The parse stops before the closing brace: a key ending in "00000000000A}" gives position
        // 10. The position is then checked against the vector, and the whole key is compared, so a
        // foreign key of the same shape is not given another child's name.
        if (key.size() == kKeyLength &&
            std::from_chars(key.data() + kSerialAt, key.data() + kKeyLength - 1, at, 16).ec == std::errc() &&
            at < m_children.size() && m_children[at].key == key)
            return m_children[at].text;
        // This hands back the argument itself, as for "ROOT" with its four characters. A caller
        // passing a temporary key must use the result within the same expression, as the display
        // objects below do.
        return key;
    }

private:
    static constexpr std::size_t kKeyLength = 38;
    // The brace, the groups of 8, 4, 4 and 4 digits and their four dashes take 25 characters.
    // Twelve digits and the closing brace bring the key to 38. Both constants have to follow the
    // format in MakeChildren.
    static constexpr std::size_t kSerialAt = 25;
    const std::vector<Child>& m_children;
};

// Being noreturn, it can stand as the whole body of an override that returns a value. A widget
// that comes to need one of these members stops with an error instead of going on with an invented
// answer.
[[noreturn]] void NotUsed() { throw com::Error::Runtime(com::err::NotSupported, "widgets_bench"); }

// Serves the children straight from the vector, so that reading a key costs an index and a string
// copy.
class MemoryProvider final : public com::Object<MemoryProvider, Panelkit::IPopulate> {
public:
    explicit MemoryProvider(const std::vector<Child>& children) : m_children(children) {}
    std::string Item(const com::Variant& vntIndexKey) override {
        // Positions count from zero and are not checked, so the caller has to stay below Count().
        return m_children[static_cast<std::size_t>(vntIndexKey.ToLong())].key;
    }
    int32_t Count() override { return static_cast<int32_t>(m_children.size()); }
    com::Ptr<com::Unknown> NewEnum() override { return {}; }
    // The container key is dropped: Count and Item give the same children whichever container is
    // filled, "ROOT" in the tree or "C" in the list.
    void SetContainerKey(const std::string&, bool&) override {}
    std::string ContainerKey() override { return {}; }
    void SetNodeSelectedKey(const std::string&) override {}
    std::string NodeSelectedKey() override { return {}; }
    void SetFilter(int32_t&) override {}
    bool IsContainer(const std::string&) override { return false; }
    // Each key is reported as a leaf with nothing below it, so the data is a single flat level.
    bool IsLeafNode(const std::string&) override { return true; }
    bool IsParentNode(const std::string&) override { return false; }
    bool ClearTreeCollection() override { return false; }
    bool IsValidToUseNode(const std::string&) override { return true; }

private:
    const std::vector<Child>& m_children;
};

// Does the least a display can do, setting the text and leaving the icon alone, so that little of
// the measured time is spent here.
class TrivialTreeDisplay final : public com::Object<TrivialTreeDisplay, Panelkit::ITreeviewDisplay> {
public:
    explicit TrivialTreeDisplay(const Names& names) : m_names(names) {}
    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override { pNode->SetText(m_names.Of(pNode->Key())); }
    void SetTreeNodeIcon(com::Ptr<controls::Node>) override {}
    com::Ptr<controls::ListImages> ListImages() override { return m_images->ListImages(); }

private:
    const Names& m_names;
    com::Ptr<controls::ImageList> m_images = com::Make<controls::ImageList>();
};

class TrivialListDisplay final : public com::Object<TrivialListDisplay, Panelkit::IListviewDisplay> {
public:
    explicit TrivialListDisplay(const Names& names) : m_names(names) {}
    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> headers) override {
        // Clearing first keeps a repeated call from adding a second column. The name "Name" is
        // also what BuiltInSort gives as its default sort.
        headers->Clear();
        headers->Add(std::nullopt, "Name", "Name", std::nullopt);
    }
    void SetListItemDisplay(com::Ptr<controls::ListItem> item, com::Ptr<controls::ColumnHeaders>) override {
        item->SetText(m_names.Of(item->Key()));
    }
    void SetListItemIcon(com::Ptr<controls::ListItem>, com::Ptr<controls::ColumnHeaders>) override {}
    com::Ptr<controls::ListImages> ListImages() override { return m_images->ListImages(); }

private:
    const Names& m_names;
    com::Ptr<controls::ImageList> m_images = com::Make<controls::ImageList>();
};

// Leaves the collection as it came and only names the column, so the ordering measured is the
// list's own.
class BuiltInSort final : public com::Object<BuiltInSort, Panelkit::IListViewSort> {
public:
    void DoListViewSort(const std::string&, com::Ptr<com::Collection>&) override {}
    std::string GetDefaultSort() override { return "Name"; }
};

// Accepts the busy signal and throws on every other member overridden here, so the figures include
// no work by a host window.
class QuietWindow final : public com::Object<QuietWindow, ox::MainWindow> {
public:
    void ShowBusy(bool) override {}
    com::Ptr<ox::Settings> Settings() override { NotUsed(); }
    void DispatchEvent(const com::Ptr<ox::DbEvent>&, int32_t) override { NotUsed(); }
    com::Ptr<ox::MainWindow> NewWindow() override { NotUsed(); }
    com::Ptr<ox::MainWindow> ParentWindow() override { NotUsed(); }
    void SetParentWindow(const com::Ptr<ox::MainWindow>&) override { NotUsed(); }
    com::Ptr<ox::Settings> Properties() override { NotUsed(); }
    std::string ResolvePath(const std::string&) override { NotUsed(); }
    void Load(const std::string&) override { NotUsed(); }
    void ShowModal() override { NotUsed(); }
    void Show() override { NotUsed(); }
};

void TreeBranchFill(benchmark::State& state) {
    const std::vector<Child> children = MakeChildren(state.range(0));
    const Names names(children);
    // The children are made before the loop and are not timed. Creating the widget, Init, UnInit
    // and its destruction are timed along with the fill.
    for (auto _ : state) {
        auto tree = com::Make<Panelkit::QVTreeview>();
        tree->SetTreeviewDisplay(com::Make<TrivialTreeDisplay>(names));
        tree->SetPopulate(com::Make<MemoryProvider>(children));
        tree->Init(nullptr, nullptr, com::Make<QuietWindow>(), false);
        // The top node is added first because the fill puts the children under its key. Names has
        // no child "ROOT", so the node shows its key.
        tree->Add("ROOT");
        tree->PopulateItems("ROOT");
        // Reads the first child, as the raw insert does, so both sides pay alike for asking the
        // control for its children.
        benchmark::DoNotOptimize(tree->tvContainerNodes()->Item(com::Variant("ROOT"))->ChildNodes().front());
        tree->UnInit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TreeRawInsert(benchmark::State& state) {
    const std::vector<Child> children = MakeChildren(state.range(0));
    for (auto _ : state) {
        auto tree = com::Make<controls::TreeView>();
        const com::Ptr<controls::Node> root = tree->Add(com::Variant::Missing(), std::nullopt, "ROOT", "Root");
        // Set before the children go in, so that the control is a sorted one for every insert,
        // like the branch it is compared with.
        root->SetSorted(true);
        // Made once outside the inner loop, so the conversion of the node is not paid again for
        // each child.
        const com::Variant relative(root);
        for (const Child& child : children)
            tree->Add(relative, static_cast<int16_t>(controls::TreeRelationship::Child), child.key, child.text);
        benchmark::DoNotOptimize(root->ChildNodes().front());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListFillAndSort(benchmark::State& state) {
    const std::vector<Child> children = MakeChildren(state.range(0));
    const Names names(children);
    for (auto _ : state) {
        auto list = com::Make<Panelkit::QVListview>();
        list->SetListviewDisplay(com::Make<TrivialListDisplay>(names));
        list->SetListViewSort(com::Make<BuiltInSort>());
        list->SetPopulate(com::Make<MemoryProvider>(children));
        list->SetBindWidgetAction(com::Make<Panelkit::abstract::IBindWidgetAction>());
        list->Init(nullptr, nullptr, com::Make<QuietWindow>(), false);
        // The key is arbitrary, since MemoryProvider ignores the container.
        list->PopulateItems("C");
        benchmark::DoNotOptimize(list->lvItemNodes()->Items().front());
        list->UnInit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StableSortTexts(benchmark::State& state) {
    const std::vector<Child> children = MakeChildren(state.range(0));
    for (auto _ : state) {
        // Copied afresh in every iteration, since a second pass over the same vector would find it
        // already sorted. The copying is part of the baseline's time.
        std::vector<std::string> texts;
        texts.reserve(children.size());
        for (const Child& child : children) texts.push_back(child.text);
        // The comparison has to be strict: with <= two equal texts would each come before the
        // other, which std::stable_sort does not allow.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const std::string& a, const std::string& b) { return com::CompareNoCase(a, b) < 0; });
        benchmark::DoNotOptimize(texts.front());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The argument becomes part of the reported name, so Arg(10'000) runs as "TreeRawInsert/10000". A
// size changed here has to be changed in main too, or its ratio line is no longer printed.
BENCHMARK(TreeRawInsert)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeBranchFill)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortTexts)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListFillAndSort)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The arguments pass through as given, without WithTurns, so repetitions and medians come only
// from flags on the command line.
int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {
                                    {"TreeBranchFill/10000", "TreeRawInsert/10000", 2.0},
                                    {"TreeBranchFill/100000", "TreeRawInsert/100000", 2.0},
                                    // Ten times the children in at most 11 times the time: linear.
                                    // The control's own insert is printed beside it: the fill
                                    // adds a constant cost per node to what the control grows by.
                                    {"TreeBranchFill/100000", "TreeBranchFill/10000", 11.0},
                                    {"TreeRawInsert/100000", "TreeRawInsert/10000", 11.0},
                                    {"ListFillAndSort/100000", "StableSortTexts/100000", 3.0},
                                });
}
