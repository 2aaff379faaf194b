#pragma once
// Small helpers shared by the control tests.

#include "com/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace controls_test {

inline void ExpectError(int32_t number, const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << number;
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), number) << error.Description();
    }
}

}  // namespace controls_test
