#pragma once
// Locale: the user's default locale identifier, derived from LC_ALL, LC_MESSAGES or LANG (the
// first that is set, as the C library decides the message language): ja_JP gives 1041, zh_TW
// 1028, ko_KR 1042, zh_CN 2052, de_DE 1031, en_US 1033, en_AU 3081, uk_UA 1058, and so on; a
// region without an identifier of its own gives its language's, unknown or "C" 1033. Dates
// follow the time locale (LC_ALL, LC_TIME, LANG) instead, and only where it has an identifier of
// its own (UserTimeLCID). Tests override both at once.

#include <cstdint>
#include <optional>
#include <string_view>

namespace controls {

class Locale {
public:
    static int32_t UserDefaultLCID();
    // The identifier of com::UserLocaleName(LocaleCategory::Time) when that locale has one of its
    // own (not only its language's: en_NZ has none); the override when set.
    static std::optional<int32_t> UserTimeLCID();
    // The identifier of a POSIX locale name ("ja_JP.UTF-8", "de", "C"); 1033 when unknown.
    static int32_t IdentifierOf(std::string_view posixName);
    // The identifier of exactly that locale: nothing for a territory the table does not list.
    static std::optional<int32_t> OwnIdentifierOf(std::string_view posixName);
    static void SetOverride(std::optional<int32_t> lcid);  // nothing: back to the environment
};

}  // namespace controls
