#pragma once
// What the processes of the desk client say to each other on the session bus. Every process that
// lends objects serves one D-Bus object at kObjectPath with these methods:
//
//   Create(s classRef) -> ((yxs) object)
//   Invoke(t id, i dispId, y kind, a(yxs) args) -> ((yxs) result, a(u(yxs)) changedArgs)
//   InvokeByName(t id, s member, y kind, a(yxs) args) -> ((yxs) result, i dispId, a(u(yxs)) changedArgs)
//   IdOfName(t id, s name) -> ((yxs) dispId)
//   Supports(t id, s iid) -> (b answers)
//   Release(t id, u count)   (no reply)
//
// A Variant travels as (yxs) (see Marshal.h), an object as its owner's unique bus name and its
// id there. An answer's first value is the Error raised in the callee when the call failed (no
// arguments go back then). Each field costs sdbus-c++ a call to write and to read, so an answer
// carries no separate status.

#include <chrono>
#include <string>
#include <string_view>

namespace remote {

inline constexpr const char* kInterface = "com.quorvane.DeskClient.Objects";
inline constexpr const char* kObjectPath = "/com/quorvane/DeskClient";
inline constexpr std::string_view kBusNamePrefix = "com.quorvane.DeskClient.";

// How long a call may wait for its answer: a hung peer fails the call instead of the caller.
inline constexpr std::chrono::seconds kCallTimeout{120};

// The well-known bus name of the program serving a library's classes ("Pageview" gives
// "com.quorvane.DeskClient.Pageview"); the build writes the .service file under the same name.
inline std::string BusNameOf(std::string_view libraryName) { return std::string(kBusNamePrefix) + std::string(libraryName); }

}  // namespace remote
