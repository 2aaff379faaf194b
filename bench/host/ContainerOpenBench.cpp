// Opening a container of 20,000 postings in deskhost, as a click on it in the tree does: the list
// filled through the server-object provider and the host's display objects over a database
// file, with the node cache dropped first (the first open after a start). Headless, and with the
// main window shown on the offscreen platform until the list has laid out and painted. Prints the
// seconds of each against the aim of half a second.
#include "Ratios.h"
#include "ScratchFolder.h"

#include "host/DeskHost.h"
#include "host/qt/DeskWindow.h"

#include "controls/UserDriver.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {
namespace fs = std::filesystem;

constexpr int kChildren = 20'000;
constexpr char kServer[] = "{30000000-0000-0000-0000-000000000001}";
constexpr char kChannel[] = "{30000000-0000-0000-0000-000000000002}";

// The four roots the tree shows, the root channel holding the container of kChildren postings.
fs::path SiteFile() {
    const fs::path file = bench::ScratchFolder() / "site.json";
    std::ofstream out(file);
    out << R"({"server": {"guid": ")" << kServer << R"(", "name": "Bench"}, "nodes": [
        {"guid": "{30000000-0000-0000-0000-000000000003}", "name": "Folders", "type": "Folder", "wellKnown": 1},
        {"guid": "{30000000-0000-0000-0000-000000000004}", "name": "Templates", "type": "Template Gallery", "wellKnown": 7},
        {"guid": "{30000000-0000-0000-0000-000000000005}", "name": "Resources", "type": "Resource Gallery", "wellKnown": 5},
        {"guid": "{30000000-0000-0000-0000-000000000006}", "name": "Channels", "type": "Channel", "wellKnown": 3,
         "children": [{"guid": ")" << kChannel << R"(", "name": "Bulk", "type": "Channel", "children": [)";
    char posting[200];
    for (int i = 0; i < kChildren; ++i) {
        std::snprintf(posting, sizeof posting,
                      R"(%s{"guid": "{40000000-0000-0000-0000-%012d}", "name": "Posting %d", "type": "Posting",)"
                      R"( "state": 1, "approved": true, "lastModified": "2025-02-02T09:07:00Z"})",
                      i ? "," : "", i, i);
        out << posting;
    }
    out << "]}]}]}";
    return file;
}

deskhost::HostOptions Options() {
    static const fs::path site = SiteFile();
    deskhost::HostOptions options;
    options.headless = true;
    options.site = site;
    options.database = bench::ScratchFolder() / "site.db";
    options.settings = bench::ScratchFolder() / "settings.db";
    return options;
}

void Open(deskhost::DeskHost& host, benchmark::State& state) {
    state.PauseTiming();
    host.Content().DropCache();
    state.ResumeTiming();
    host.ShowContainer(kChannel);
}

void Check(deskhost::DeskHost& host, benchmark::State& state) {
    if (host.ListModel().Count() != kChildren) state.SkipWithError("the list lost items");
}

void ContainerOpenHeadless(benchmark::State& state) {
    deskhost::DeskHost host(Options());
    for (auto _ : state) Open(host, state);
    Check(host, state);
}

void ContainerOpenWindow(benchmark::State& state) {
    deskhost::DeskHost host(Options());
    deskhost::DeskWindow window(host);
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Open(host, state);
        QCoreApplication::processEvents();  // the list view lays out the items and paints
        window.repaint();
    }
    Check(host, state);
}

BENCHMARK(ContainerOpenHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ContainerOpenWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints each benchmark's wall seconds (what the person waits) against the aim, and remembers
// a failed one.
class SecondsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                bench::PrintRatio("seconds to open a container of 20,000 children, " + run.run_name.function_name,
                                  run.GetAdjustedRealTime() / 1000.0, 0.5);
        }
    }
    bool failed = false;
};
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SecondsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
