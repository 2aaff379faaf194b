// A branch of 100,000 children filled the way the tree widget fills one (its placeholder removed,
// raw TreeView inserts, the branch sorted and read once in order), three ways in one run: headless; with the Qt view
// attached, the window shown and the branch expanded, until the view has laid out and painted;
// and the same items inserted into a QTreeWidget with sorting on. Texts come in shuffled order so
// that the sort has work to do.
#include "Ratios.h"

#include "qt/TreeViewWidget.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kChildren = 100'000;
constexpr int16_t kChild = 4;

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kChildren; ++i) out.push_back("Posting " + std::to_string(i));
        std::shuffle(out.begin(), out.end(), std::mt19937(7));
        return out;
    }();
    return texts;
}

// A node holding its placeholder child, expanded: what the person opened, before the fill.
com::Ptr<controls::Node> PrepareBranch(const com::Ptr<controls::TreeView>& tree) {
    const com::Ptr<controls::Node> branch = tree->Add(com::Variant::Missing(), std::nullopt, "branch", "Channels");
    tree->Add(com::Variant(branch), kChild, "", "");
    branch->SetExpanded(true);
    return branch;
}

// The fill as the tree widget does it: the placeholder goes, the children come, the branch sorts.
void Fill(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& branch) {
    const std::vector<std::string>& texts = Texts();
    tree->Remove(com::Variant(branch->Child()));
    const com::Variant parent(branch);
    for (int i = 0; i < kChildren; ++i) tree->Add(parent, kChild, "k" + std::to_string(i), texts[static_cast<std::size_t>(i)]);
    branch->SetSorted(true);
}

void BM_FillHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = com::Make<controls::TreeView>();
        const com::Ptr<controls::Node> branch = PrepareBranch(tree);
        state.ResumeTiming();
        Fill(tree, branch);
        benchmark::DoNotOptimize(branch->Child());  // the branch read in order once
        state.PauseTiming();
        tree.Reset();
        state.ResumeTiming();
    }
}

void BM_FillAttached(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = com::Make<controls::TreeView>();
        const com::Ptr<controls::Node> branch = PrepareBranch(tree);
        auto view = std::make_unique<qtfront::TreeViewWidget>(tree);
        view->resize(400, 600);
        view->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Fill(tree, branch);
        view->Model().Flush();
        QCoreApplication::processEvents();  // the view lays out the branch and paints
        view->viewport()->repaint();
        state.PauseTiming();
        view.reset();
        tree.Reset();
        state.ResumeTiming();
    }
}

void BM_QTreeWidgetSorted(benchmark::State& state) {
    const std::vector<std::string>& texts = Texts();
    for (auto _ : state) {
        state.PauseTiming();
        auto widget = std::make_unique<QTreeWidget>();
        widget->setHeaderHidden(true);
        widget->setSortingEnabled(true);
        widget->sortByColumn(0, Qt::AscendingOrder);
        auto* branch = new QTreeWidgetItem(widget.get(), QStringList{"Channels"});
        branch->setExpanded(true);
        widget->resize(400, 600);
        widget->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < kChildren; ++i)
            branch->addChild(new QTreeWidgetItem(QStringList{QString::fromStdString(texts[static_cast<std::size_t>(i)])}));
        QCoreApplication::processEvents();
        widget->viewport()->repaint();
        state.PauseTiming();
        widget.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FillHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FillAttached)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QTreeWidgetSorted)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithRatios(argc, argv,
                                {{"BM_FillAttached/iterations:5", "BM_FillHeadless/iterations:5", 1.3},
                                 // five times faster than the sorted standard widget
                                 {"BM_FillAttached/iterations:5", "BM_QTreeWidgetSorted/iterations:1", 0.2}});
}
