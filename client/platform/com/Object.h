#pragma once
// Object<Derived, Faces...>: the base of every class. It answers IUnknown, Dispatch and each face
// (and the faces' own bases, named by a face's `using BaseFace = ...;`), and routes late-bound
// calls through Derived::Members(), the class's dispatch table. A class that raises events
// (an EventSource) answers the subscription members too.

#include "DispatchTable.h"
#include "EventSource.h"

#include <type_traits>

namespace com {

namespace detail {
template <class Face>
bool FaceAnswers(const Guid& iid) {
    if (iid == Face::IID) return true;
    if constexpr (requires { typename Face::BaseFace; }) return FaceAnswers<typename Face::BaseFace>(iid);
    return false;
}
}  // namespace detail

template <class Derived, class... Faces>
class Object : public Faces..., public virtual Dispatch {
public:
    bool Supports(const Guid& iid) const override {
        return iid == IID_IUnknown || iid == IID_IDispatch || (detail::FaceAnswers<Faces>(iid) || ...);
    }

    DispId IdOfName(std::string_view name) const override {
        if constexpr (std::is_base_of_v<EventSource, Derived>)
            if (const auto id = EventSource::SubscriptionMembers().FindId(name)) return *id;
        if constexpr (requires { Derived::Members(); }) return Derived::Members().IdOfName(name);
        else throw Error::Runtime(err::NotSupported, {}, "'" + std::string(name) + "'");
    }

    Variant Invoke(DispId id, CallKind kind, std::span<Variant> args) override {
        if constexpr (std::is_base_of_v<EventSource, Derived>)
            if (EventSource::SubscriptionMembers().Has(id))
                return EventSource::SubscriptionMembers().Invoke(static_cast<Derived&>(*this), id, kind, args);
        if constexpr (requires { Derived::Members(); })
            return Derived::Members().Invoke(static_cast<Derived&>(*this), id, kind, args);
        else throw Error::Runtime(err::NotSupported);
    }

    bool HasEntry(DispId id, CallKind kind) const override {
        if constexpr (requires { Derived::Members(); }) return Derived::Members().HasEntry(id, kind);
        else return Dispatch::HasEntry(id, kind);
    }

protected:
    ~Object() override = default;
};

}  // namespace com
