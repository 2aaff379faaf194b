#pragma once
// The person's locale (numbers, dates, collation) for the lifetime of this object; the
// environment's again afterwards. ICU's data backs it, so any locale works on any machine.

#include "com/UserLocale.h"

#include <string>

namespace test {

class LocaleScope {
public:
    explicit LocaleScope(const std::string& posixName) { com::SetUserLocaleOverride(posixName); }
    ~LocaleScope() { com::SetUserLocaleOverride(std::nullopt); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

}  // namespace test
