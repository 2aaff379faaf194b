#pragma once
// Runs the registered benchmarks and then prints, for each pair, how many times slower ours is
// than its baseline measured in the same run (CPU time of the benchmark thread; the median of a
// repeated benchmark), marking those above their aim. Fails (exit status 1) when a benchmark
// reported an error, so a smoke run catches a broken benchmark; a missed aim is printed, not
// failed, because a loaded machine misses aims.

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
    std::string ours;
    std::string baseline;
    double aim;            // the ratio we aim to stay at or under
    std::string counter;   // compares this user counter of the two runs; empty: their times
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

// Prints one figure against its aim in the ratio lines' form, marking a missed aim.
void PrintRatio(const std::string& what, double ratio, double aim);

// The command line with the flags that run the benchmarks in turns, unless it gives its own:
// eleven turns of each, 0.05 s a turn, in random order, so a load that comes and goes on the
// machine weighs on ours and its baseline alike and each stands by its median. The texts live
// as long as the program.
std::vector<char*> WithTurns(int argc, char** argv);

}  // namespace bench
