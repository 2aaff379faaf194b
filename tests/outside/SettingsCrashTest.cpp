// A child process writes settings in a loop and is killed at random moments; every reopening
// must find every value old or new, with its type, never missing or corrupt.
#include "hostframe/SettingsFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace outside {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 8;
constexpr int kKills = 25;

std::string Key(int i) { return "Value" + std::to_string(i); }

// Round n writes n into every key in order, as a Long and then as text; a new writer goes on
// after the last round that reached the last key's text, the last write of a round (resuming
// after the last key's number instead would let a text fall two rounds behind its number when a
// writer dies between the two writes of the last key).
[[noreturn]] void WriteForever(const fs::path& file) {
    auto settings = SettingsFile::Open(file);
    const int32_t done = std::stoi(settings->Item(Key(kKeys - 1) + "Text").ToString().substr(6));
    for (int32_t round = done + 1;; ++round)
        for (int i = 0; i < kKeys; ++i) {
            settings->SetItem(Key(i), round);
            settings->SetItem(Key(i) + "Text", "round " + std::to_string(round));
        }
}

// Keys written in order: a prefix holds round n + 1, the rest round n; each text is its key's
// round or the one before.
void ExpectOldOrNew(const fs::path& file) {
    auto settings = SettingsFile::Open(file);
    const int32_t first = settings->Item(Key(0)).ToLong();
    int32_t previous = first;
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_TRUE(settings->Exists(Key(i))) << Key(i);
        const com::Variant value = settings->Item(Key(i));
        ASSERT_EQ(value.Type(), com::VarType::Long) << Key(i);
        ASSERT_TRUE(value.ToLong() == previous || value.ToLong() == previous - 1) << Key(i) << " " << value.ToLong();
        ASSERT_GE(value.ToLong(), first - 1);
        previous = value.ToLong();
        const com::Variant text = settings->Item(Key(i) + "Text");
        ASSERT_EQ(text.Type(), com::VarType::String);
        const std::string round = text.ToString().substr(6);
        ASSERT_TRUE(round == std::to_string(value.ToLong()) || round == std::to_string(value.ToLong() - 1))
            << text.ToString() << " beside " << value.ToLong();
    }
}

TEST(SettingsCrash, a_writer_killed_at_random_moments_leaves_every_value_old_or_new) {
    const fs::path file = fs::temp_directory_path() / ("outside-crash-" + std::to_string(::getpid())) / "settings.db";
    fs::remove_all(file.parent_path());
    {
        auto settings = SettingsFile::Open(file);
        for (int i = 0; i < kKeys; ++i) {
            settings->SetItem(Key(i), int32_t{0});
            settings->SetItem(Key(i) + "Text", "round 0");
        }
    }
    const auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(2, 40);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
        ExpectOldOrNew(file);
    }
    EXPECT_GT(SettingsFile::Open(file)->Item(Key(0)).ToLong(), 0) << "the writer got some rounds done";
    fs::remove_all(file.parent_path());
}

}  // namespace
}  // namespace outside
