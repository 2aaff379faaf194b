#pragma once
// The session option "CompactRepresentation", switched to "True" around node fetches for display
// and back to "False" afterwards, also when the fetch fails (a failed fetch must not leave later
// fetches compact).

#include "interfaces/Session.h"

#include "com/Error.h"

#include <string_view>

namespace OxCliCmn {

inline constexpr std::string_view CompactRepresentationOption = "CompactRepresentation";

// Sets the option back to "False", ignoring a failure: the failure being handled matters more.
inline void ResetCompactRepresentation(ox::Session* session) noexcept {
    try {
        if (session) session->SetProperty(std::string(CompactRepresentationOption), "False");
    } catch (const com::Error&) {
    }
}

// fetch() with the option "True"; it is "False" again when this returns or throws.
template <class Fetch>
auto WithCompactRepresentation(ox::Session& session, Fetch fetch) {
    const std::string option(CompactRepresentationOption);
    session.SetProperty(option, "True");
    try {
        auto result = fetch();
        session.SetProperty(option, "False");
        return result;
    } catch (...) {
        ResetCompactRepresentation(&session);
        throw;
    }
}

}  // namespace OxCliCmn
