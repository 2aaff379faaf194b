#pragma once
// A host letting go of an object from inside each call the object makes. A first run counts the
// calls an action makes (as the world's recording doubles see them); then the action runs again
// on a fresh world once per call, the host letting go inside that call. A plain release must
// change nothing the host sees; an UnInit (or Clear) may end the action with an error, as long as
// it says what is wrong. Either way nothing stays alive once the world is gone.
//
// A World is default-constructible and offers:
//   void OnEachCall(std::function<void()> hook);  // runs inside every recorded call
//   void LetGo(test::LetGo how);                  // releases its reference, or calls UnInit/Clear
//   std::size_t ErrorsShown() const;              // error dialogs shown so far

#include "com/Error.h"
#include "com/Unknown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace test {

enum class LetGo { Release, UnInit };

inline std::string NameOf(LetGo how) { return how == LetGo::Release ? "Release" : "UnInit"; }

template <class World>
int CallsMadeBy(const std::function<void(World&)>& act) {
    World world;
    int calls = 0;
    world.OnEachCall([&] { ++calls; });
    act(world);
    return calls;
}

template <class World>
void SweepLettingGo(const std::function<void(World&)>& act, LetGo how) {
    const int calls = CallsMadeBy(act);
    ASSERT_GT(calls, 0) << "the action makes no call a host could act in";
    for (int at = 0; at < calls; ++at) {
        SCOPED_TRACE(NameOf(how) + " inside call " + std::to_string(at + 1) + " of " + std::to_string(calls));
        const int64_t aliveBefore = com::Unknown::LiveObjects();
        {
            World world;
            int seen = 0;
            world.OnEachCall([&] {
                if (seen++ == at) world.LetGo(how);
            });
            std::string thrown;
            try {
                act(world);
            } catch (const com::Error& error) {
                thrown = error.Description();
                EXPECT_FALSE(thrown.empty()) << "an error that does not say what is wrong";
            }
            if (how == LetGo::Release) {
                EXPECT_EQ(thrown, "") << "a release alone failed the action";
                EXPECT_EQ(world.ErrorsShown(), 0u) << "a release alone showed an error";
            }
        }
        EXPECT_EQ(com::Unknown::LiveObjects(), aliveBefore) << "objects left alive";
    }
}

}  // namespace test
