#pragma once
// The session option "CompactRepresentation", switched to "True" around node fetches for display
// and back to "False" afterwards, also when the fetch fails (a failed fetch must not leave later
// fetches compact).

#include "interfaces/Session.h"

#include "com/Error.h"

#include <string>
#include <string_view>

namespace OxCliCmn {

inline constexpr std::string_view CompactRepresentationOption = "CompactRepresentation";

// The option's name and values as the session takes them, made once: fetches switch the option
// twice each, and the name is too long to be a string without an allocation.
struct CompactRepresentationTexts {
    const std::string name{CompactRepresentationOption};
    const std::string on{"True"};
    const std::string off{"False"};
};
inline const CompactRepresentationTexts& CompactTexts() {
    static const CompactRepresentationTexts texts;
    return texts;
}

// Sets the option back to "False", ignoring a failure: the failure being handled matters more.
inline void ResetCompactRepresentation(ox::Session* session) noexcept {
    try {
        if (session) session->SetProperty(CompactTexts().name, CompactTexts().off);
    } catch (const com::Error&) {
    }
}

// fetch() with the option "True"; it is "False" again when this returns or throws.
template <class Fetch>
auto WithCompactRepresentation(ox::Session& session, Fetch fetch) {
    const CompactRepresentationTexts& texts = CompactTexts();
    session.SetProperty(texts.name, texts.on);
    try {
        auto result = fetch();
        session.SetProperty(texts.name, texts.off);
        return result;
    } catch (...) {
        ResetCompactRepresentation(&session);
        throw;
    }
}

}  // namespace OxCliCmn
