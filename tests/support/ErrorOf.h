#pragma once
// What a call raised: the error it threw, or number 0 with "no error" when it threw none.

#include "com/Error.h"

#include <cstdint>
#include <functional>

namespace test {

inline com::Error ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const com::Error& e) {
        return e;
    }
    return com::Error(0, "", "no error");
}

inline int32_t ErrorNumberOf(const std::function<void()>& call) { return ErrorOf(call).Number(); }

}  // namespace test
