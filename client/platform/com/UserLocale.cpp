/*
 * Chooses the locale name for a category: the override if one is set, else the environment, read
 * afresh on each call.
 */
#include "com/UserLocale.h"

#include <cstdlib>
#include <mutex>

namespace com {

namespace {
std::mutex g_mutex;
std::optional<std::string> g_override;

const char* VariableOf(LocaleCategory category) {
    switch (category) {
    case LocaleCategory::Numeric: return "LC_NUMERIC";
    case LocaleCategory::Time: return "LC_TIME";
    case LocaleCategory::Collate: return "LC_COLLATE";
    }
    return "LANG";
}
}  // namespace

std::string UserLocaleName(LocaleCategory category) {
    {
        const std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    // Empty variables count as unset: with LC_ALL empty and LC_NUMERIC "de_DE", the numeric name
    // is "de_DE".
    for (const char* variable : {"LC_ALL", VariableOf(category), "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

void SetUserLocaleOverride(std::optional<std::string> name) {
    const std::lock_guard lock(g_mutex);
    g_override = std::move(name);
}

}  // namespace com
