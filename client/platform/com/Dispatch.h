#pragma once
// Late binding: a call is a member (by name or dispatch id), a kind and Variant arguments, some of
// them by reference. Nothing else crosses, so a proxy in another process can stand for an object.

#include "Variant.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace com {

inline constexpr Guid IID_IDispatch = Guid::Literal("{00020400-0000-0000-C000-000000000046}");

using DispId = int32_t;
inline constexpr DispId DISPID_VALUE = 0;  // the default member

enum class CallKind : uint8_t { Method, Get, Let, Set };

class Dispatch : public virtual Unknown {
public:
    static constexpr Guid IID = IID_IDispatch;

    // The dispatch id of a member, names compared without regard to case; an unknown name fails
    // with error 438.
    virtual DispId IdOfName(std::string_view name) const = 0;
    // Calls the member; arguments the member takes by reference are written back into args.
    virtual Variant Invoke(DispId id, CallKind kind, std::span<Variant> args) = 0;
    // Calls the member by name (IdOfName, then Invoke); an object in another process does both
    // in one round trip.
    virtual Variant InvokeByName(std::string_view name, CallKind kind, std::span<Variant> args) {
        return Invoke(IdOfName(name), kind, args);
    }
    // Whether the member has an entry of exactly this kind, for a script host without type
    // information that must tell a method from a property before it calls. An object that
    // cannot tell answers true.
    virtual bool HasEntry(DispId /*id*/, CallKind /*kind*/) const { return true; }

protected:
    ~Dispatch() override = default;
};

// Late-bound calls on any object that answers Dispatch; an object without it fails with 438.
Variant Invoke(const Ptr<Unknown>& object, std::string_view member, CallKind kind, std::span<Variant> args);
Variant Invoke(const Ptr<Unknown>& object, DispId id, CallKind kind, std::span<Variant> args);
Variant CallMethod(const Ptr<Unknown>& object, std::string_view member, std::vector<Variant> args = {});
Variant GetProperty(const Ptr<Unknown>& object, std::string_view member, std::vector<Variant> args = {});
void LetProperty(const Ptr<Unknown>& object, std::string_view member, Variant value);
void SetProperty(const Ptr<Unknown>& object, std::string_view member, Ptr<Unknown> value);

}  // namespace com
