#pragma once
// The error a call raises, or nothing when it returns normally.

#include "com/Error.h"

#include <optional>

namespace formwork_test {

template <class F>
std::optional<com::Error> Failure(F&& call) {
    try {
        call();
    } catch (const com::Error& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace formwork_test
