/*
 * Turns a named setting into an optional number, flag or text. The three readers first go through
 * Stored, which weeds out a name that does not exist and a value that is empty, Null or an object,
 * and then each applies its own test of kind.
 */
#include "host/StoredValues.h"

#include "com/Error.h"

namespace deskhost {

namespace {
std::optional<com::Variant> Stored(ox::Settings& settings, const std::string& name) {
    if (!settings.Exists(name)) return std::nullopt;
    com::Variant value = settings.Item(name);
    if (value.IsEmpty() || value.IsNull() || value.IsObject()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> StoredLong(ox::Settings& settings, const std::string& name, int32_t lowest, int32_t highest) {
    const std::optional<com::Variant> value = Stored(settings, name);
    if (!value) return std::nullopt;
    try {
        // A conversion that throws com::Error counts as no value. Both bounds are inclusive: with
        // 1 and 10, a stored 10 is returned and 11 gives nothing.
        const int32_t number = value->ToLong();
        if (number < lowest || number > highest) return std::nullopt;
        return number;
    } catch (const com::Error&) {
        return std::nullopt;
    }
}

std::optional<bool> StoredBool(ox::Settings& settings, const std::string& name) {
    const std::optional<com::Variant> value = Stored(settings, name);
    if (!value) return std::nullopt;
    try {
        return value->ToBool();
    } catch (const com::Error&) {
        return std::nullopt;
    }
}

std::optional<std::string> StoredText(ox::Settings& settings, const std::string& name) {
    const std::optional<com::Variant> value = Stored(settings, name);
    if (!value || !value->IsString()) return std::nullopt;
    return value->ToString();
}

}  // namespace deskhost
