#pragma once
// What the processes of the desk client say to each other on the session bus. Every process that
// lends objects serves one D-Bus object at kObjectPath with these methods:
//
//   Create(s classRef) -> (i number, ay source, ay description, (st) object)
//   Invoke(t id, s member, i dispId, y kind, a(yxday(st)) args)
//       -> (i number, ay source, ay description, (yxday(st)) result, a(u(yxday(st))) changedArgs)
//   IdOfName(t id, s name) -> (i number, ay source, ay description, i dispId)
//   Supports(t id, s iid) -> (b answers)
//   Release(t id, u count)   (no reply)
//
// A Variant travels as (yxday(st)) (see Marshal.h), an object as (st): the unique bus name of
// the process that owns it and its id there.
// A number of 0 is success; otherwise the three fields are the Error raised in the callee. Texts
// of Variants travel as bytes so that every string crosses unchanged.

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
