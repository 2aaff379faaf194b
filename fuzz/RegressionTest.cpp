// Feeds every fuzz target the seeds and the reproducers of its findings kept in corpus/<target>/,
// so a fixed finding stays fixed. A target that fails a check aborts the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// FUZZ_TARGETS, from the build, lists FUZZ_TARGET(<name>) for every target.
#define FUZZ_TARGET(name) extern "C" int Fuzz##name(const uint8_t*, std::size_t);
FUZZ_TARGETS
#undef FUZZ_TARGET

namespace {

struct Target {
    std::string name;
    int (*run)(const uint8_t*, std::size_t);
};
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

#define FUZZ_TARGET(name) Target{#name, &Fuzz##name},
const std::vector<Target> kTargets{FUZZ_TARGETS};
#undef FUZZ_TARGET

const std::filesystem::path kCorpus = FUZZ_CORPUS_DIR;

std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, every_kept_input_runs_through_its_target) {
    const Target& target = GetParam();
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus / target.name)) {
        const std::vector<uint8_t> bytes = Bytes(entry.path());
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "a target without seeds tests nothing";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return info.param.name; });

TEST(FuzzCorpusFolders, each_names_a_target) {
    std::set<std::string> names;
    for (const Target& target : kTargets) names.insert(target.name);
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus))
        EXPECT_TRUE(names.contains(entry.path().filename().string())) << entry.path();
}

}  // namespace
