#pragma once
// The user's locale for the lifetime of this object; the environment's again afterwards.

#include "controls/Locale.h"

#include <cstdint>

namespace providers_test {

class UserLocale {
public:
    explicit UserLocale(int32_t lcid) { controls::Locale::SetOverride(lcid); }
    ~UserLocale() { controls::Locale::SetOverride(std::nullopt); }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;
};

}  // namespace providers_test
