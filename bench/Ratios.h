#pragma once
// Runs the registered benchmarks and then prints, for each pair, how many times slower ours is
// than its baseline measured in the same run.

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
    std::string ours;
    std::string baseline;
    double aim;  // the ratio we aim to stay at or under
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace bench
