/*
 * Makes late-bound calls on any object. The helpers pack their arguments as Variants and go
 * through Invoke by name, and both Invoke overloads first get the object's Dispatch face from
 * DispatchOf.
 */
#include "Dispatch.h"

#include "Error.h"

namespace com {

namespace {
// A null object and an object without Dispatch fail with different errors, so a caller can tell
// them apart.
Ptr<Dispatch> DispatchOf(const Ptr<Unknown>& object) {
    if (!object) throw Error::Runtime(err::ObjectRequired);
    Ptr<Dispatch> dispatch = Query<Dispatch>(object);
    if (!dispatch) throw Error::Runtime(err::NotSupported);
    return dispatch;
}
}  // namespace

Variant Invoke(const Ptr<Unknown>& object, std::string_view member, CallKind kind, std::span<Variant> args) {
    return DispatchOf(object)->InvokeByName(member, kind, args);
}

Variant Invoke(const Ptr<Unknown>& object, DispId id, CallKind kind, std::span<Variant> args) {
    return DispatchOf(object)->Invoke(id, kind, args);
}

// The arguments are held by value, so what a member writes back by reference stays in this vector;
// a caller that needs it uses Invoke with its own span.
Variant CallMethod(const Ptr<Unknown>& object, std::string_view member, std::vector<Variant> args) {
    return Invoke(object, member, CallKind::Method, args);
}

Variant GetProperty(const Ptr<Unknown>& object, std::string_view member, std::vector<Variant> args) {
    return Invoke(object, member, CallKind::Get, args);
}

void LetProperty(const Ptr<Unknown>& object, std::string_view member, Variant value) {
    Variant args[] = {std::move(value)};
    Invoke(object, member, CallKind::Let, args);
}

void SetProperty(const Ptr<Unknown>& object, std::string_view member, Ptr<Unknown> value) {
    Variant args[] = {Variant(std::move(value))};
    Invoke(object, member, CallKind::Set, args);
}

}  // namespace com
