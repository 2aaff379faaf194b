#pragma once
// The error-handler construct of every reporting procedure: the procedure's body runs inside it,
// and a failure anywhere in the body is shown through ReportError with the procedure's fixed site
// and an empty message, after which the procedure ends normally. Any standard exception counts
// as a failure (com::Error::From), so a file system error or exhausted memory is reported too. A function returns the result
// its body had set before the failure (its type's default when none):
//
//   void QVTreeview::Init(...) {
//       OxCliCmn::Guard(m_session, OxCliCmn::Sites::QVTreeview::Init, [&] { ... });
//   }
//   bool X::Probe() {
//       return OxCliCmn::Guard<bool>(m_session, site, [&](bool& result) { ...; result = true; });
//   }
//
// A failure of the report itself (no dialog, a failing server lookup) is not caught: it leaves
// the procedure towards its caller.

#include "OxCliCmn/ReportError.h"
#include "OxCliCmn/Sites.h"

#include <utility>

namespace OxCliCmn {

template <class Body>
void Guard(const com::Ptr<ox::Session>& session, const Site& site, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        ReportError(session, com::Error::From(failure), site.moduleName, site.procedureName, {});
    }
}

// For an event with no caller to take a failure of the report itself (its server lookup, the
// dialog): the failure is then shown once more without the session's record, and dropped when
// even that fails, so nothing leaves the event.
template <class Body>
void GuardEvent(const com::Ptr<ox::Session>& session, const Site& site, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        const com::Error error = com::Error::From(failure);
        try {
            ReportError(session, error, site.moduleName, site.procedureName, {});
        } catch (...) {
            try {
                ReportError({}, error, site.moduleName, site.procedureName, {});
            } catch (...) {
                // Nothing is left to show it with.
            }
        }
    }
}

template <class Result, class Body>
Result Guard(const com::Ptr<ox::Session>& session, const Site& site, Body&& body) {
    Result result{};
    Guard(session, site, [&] { std::forward<Body>(body)(result); });
    return result;
}

}  // namespace OxCliCmn
