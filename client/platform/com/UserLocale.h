#pragma once
// The locale the person works in, one per category as POSIX has it: LC_ALL, else the category's
// own variable (LC_NUMERIC, LC_TIME, LC_COLLATE), else LANG, else "C". Only text shown to or typed
// by the person follows it; anything stored or exchanged keeps an invariant form. Tests set an
// override, so they depend neither on the environment nor on the locales the machine has (the
// locale data comes from ICU, not from the C library).

#include <optional>
#include <string>

namespace com {

enum class LocaleCategory { Numeric, Time, Collate };

// The POSIX name, such as "de_DE.UTF-8" or "en_AU"; "C" when nothing is set.
std::string UserLocaleName(LocaleCategory category);
// One name for every category; nothing: back to the environment.
void SetUserLocaleOverride(std::optional<std::string> name);

}  // namespace com
