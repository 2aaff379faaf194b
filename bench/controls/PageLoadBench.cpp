// A 30 MB report (a table of 250,000 rows) from a file, to its first screen: the browser control
// navigates to it and the viewer asks what its first screen shows (address, error page or not,
// selection). Against the same with the page read through (its body text made), which is what
// every navigation cost before the page was parsed on first need, and what the first Find on
// the page costs now.
#include "Ratios.h"
#include "ScratchFolder.h"

#include "controls/WebBrowser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kReportBytes = std::size_t{30} << 20;

class ReportFile {
public:
    ReportFile() : m_path(bench::ScratchFolder() / "report.html") {
        std::ofstream out(m_path);
        out << "<html><head><title>Container report</title></head><body><h1>News</h1><table>\n";
        std::size_t written = 0;
        for (int row = 0; written < kReportBytes; ++row) {
            const std::string line = "<tr><td>Posting " + std::to_string(row) +
                                     " on the quarterly results</td><td>Posting</td><td>Approved</td>"
                                     "<td>2026-12-21T10:00:00</td></tr>\n";
            out << line;
            written += line.size();
        }
        out << "</table><p>End of report</p></body></html>\n";
    }
    ~ReportFile() { std::filesystem::remove(m_path); }
    std::string Url() const { return "file://" + m_path.string(); }

private:
    std::filesystem::path m_path;
};

const ReportFile& Report() {
    static const ReportFile report;
    return report;
}

// What the viewer's window asks of the control before it shows the page.
void FirstScreen(const controls::WebBrowser& browser) {
    benchmark::DoNotOptimize(browser.LocationURL());
    benchmark::DoNotOptimize(browser.ShowsErrorPage());
    benchmark::DoNotOptimize(browser.SelectedText());
}

void BM_ReportFirstScreen(benchmark::State& state) {
    const std::string url = Report().Url();
    for (auto _ : state) {
        auto browser = com::Make<controls::WebBrowser>();
        browser->Navigate(url);
        FirstScreen(*browser);
        state.PauseTiming();
        browser.Reset();
        state.ResumeTiming();
    }
}

void BM_ReportReadThrough(benchmark::State& state) {
    const std::string url = Report().Url();
    for (auto _ : state) {
        auto browser = com::Make<controls::WebBrowser>();
        browser->Navigate(url);
        FirstScreen(*browser);
        benchmark::DoNotOptimize(browser->Document()->BodyText().size());
        state.PauseTiming();
        browser.Reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ReportFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReportReadThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The first screen takes a tenth of reading the page through, at most.
    return bench::RunWithRatios(argc, argv,
                                {{"BM_ReportFirstScreen/iterations:5", "BM_ReportReadThrough/iterations:3", 0.1}});
}
