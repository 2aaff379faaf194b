#pragma once
// ICU's locale for a POSIX locale name: "de_DE.UTF-8" is de_DE, "C" and "POSIX" the root locale;
// keywords after "@" (colNumeric=yes, collation=phonebook) are kept.

#include <unicode/locid.h>

#include <string_view>

namespace com {

icu::Locale IcuLocaleOf(std::string_view posixName);

}  // namespace com
