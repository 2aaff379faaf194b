/*
 * Runs the benchmarks through a console reporter that also stores the CPU time and the counters of
 * each run under the run's name, then divides the stored figures pair by pair. Counters of all
 * runs share one map under "run name|counter name", and the lookup builds the same suffix. The
 * names in a Ratio must therefore equal the reported names exactly, arguments included.
 */
#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

namespace bench {

namespace {
// Keeps the CPU time per iteration of every run (steadier than wall time on a shared machine), and whether any run failed, while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
            // A repeated benchmark stands by its median, reported after its repetitions.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median) {
                // For an aggregate, benchmark_name() would end in "_median". The plain run name is
                // the key the repetitions wrote to, so the median replaces the last repetition's
                // figure. The time is in the benchmark's own unit, so both halves of a pair need
                // the same Unit.
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
                for (const auto& [name, counter] : run.counters) counters[run.run_name.str() + "|" + name] = counter.value;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
                for (const auto& [name, counter] : run.counters) counters[run.benchmark_name() + "|" + name] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> counters;  // by run name and counter name
    bool failed = false;
};
}  // namespace

void PrintRatio(const std::string& what, double ratio, double aim) {
    std::printf("ratio %s = %.2f (aim <= %.2f)%s\n", what.c_str(), ratio, aim, ratio <= aim ? "" : "  ABOVE AIM");
}

std::vector<char*> WithTurns(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // Matches by prefix, so "--benchmark_repetitions=3" on the command line counts as given and
    // the eleven are not added.
    const auto given = [&](std::string_view flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* arg) { return std::string_view(arg).starts_with(flag); });
    };
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(const_cast<char*>("--benchmark_enable_random_interleaving=true"));
    if (!given("--benchmark_repetitions")) args.push_back(const_cast<char*>("--benchmark_repetitions=11"));
    if (!given("--benchmark_min_time")) args.push_back(const_cast<char*>("--benchmark_min_time=0.05"));
    return args;
}

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        const auto& values = r.counter.empty() ? reporter.times : reporter.counters;
        const std::string suffix = r.counter.empty() ? "" : "|" + r.counter;
        const auto ours = values.find(r.ours + suffix), base = values.find(r.baseline + suffix);
        // A filter on the command line can leave out one half of a pair. Such a pair prints no
        // line and does not fail the run, and neither does a misspelt name. A baseline of zero is
        // passed over because nothing can be divided by it.
        if (ours == values.end() || base == values.end() || base->second <= 0) continue;
        PrintRatio(r.ours + " / " + r.baseline + (r.counter.empty() ? "" : ", " + r.counter), ours->second / base->second,
                   r.aim);
    }
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}

}  // namespace bench
