/*
 * Binds C++ member functions to late-bound calls through templates. Method, Get, Let and Set wrap
 * a member pointer by BindMember into a uniform callable, and DispatchTable indexes these entries
 * by folded name and by id with kind. A call finds its entry there and runs detail::CallWith,
 * which converts the arguments, calls the member, writes by-reference values back and converts the
 * result.
 */
#pragma once
// One short table per class maps its late-bound members to C++ members:
//
//   const com::DispatchTable<CPersist>& CPersist::Members() {
//       static const com::DispatchTable<CPersist> table{
//           com::Method(1, "ReadRegistryData", &CPersist::ReadRegistryData),
//           com::Get(2, "Top", &CPersist::Top), com::Let(2, "Top", &CPersist::SetTop),
//       };
//       return table;
//   }
//
// Arguments convert from Variant by the parameter types (std::optional<T> for an optional one,
// a non-const reference for one passed by reference, whose new value goes back to the caller).

#include "Dispatch.h"
#include "Error.h"
#include "TextFold.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace com {

namespace detail {

// Recognises Ptr<T> and exposes T as Face, so that FromVariant knows which face to ask the object
// for.
template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<Ptr<T>> : std::true_type {
    using Face = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
T FromVariant(const Variant& v) {
    // A plain Variant parameter takes the value unconverted, even Missing, so the member has to
    // test for that itself.
    if constexpr (std::is_same_v<T, Variant>) {
        return v;
    } else if constexpr (IsOptional<T>::value) {
        // Only a missing argument becomes nullopt; any other value must convert to the inner type,
        // and its failure is passed on.
        if (v.IsMissing()) return std::nullopt;
        return FromVariant<typename IsOptional<T>::Value>(v);
    } else {
        // Reached only for parameters that are neither Variant nor optional, hence required.
        if (v.IsMissing()) throw Error::Runtime(err::ArgumentNotOptional);
        if constexpr (std::is_same_v<T, bool>) return v.ToBool();
        else if constexpr (std::is_same_v<T, int16_t>) return v.ToInteger();
        else if constexpr (std::is_same_v<T, int32_t>) return v.ToLong();
        else if constexpr (std::is_enum_v<T>) return static_cast<T>(v.ToLong());
        else if constexpr (std::is_same_v<T, float>) return v.ToSingle();
        else if constexpr (std::is_same_v<T, double>) return v.ToDouble();
        else if constexpr (std::is_same_v<T, Date>) return v.ToDate();
        else if constexpr (std::is_same_v<T, std::string>) return v.ToString();
        else if constexpr (IsPtr<T>::value) return v.template ToObject<typename IsPtr<T>::Face>();
        else static_assert(sizeof(T) == 0, "no conversion from Variant for this parameter type");
    }
}

template <class T>
Variant ToVariant(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<V>) return Variant(static_cast<int32_t>(value));
    else if constexpr (IsOptional<V>::value) return value ? ToVariant(*value) : Variant();
    else return Variant(std::forward<T>(value));
}

// True for T& but not for const T&, so only parameters the member can change are written back.
template <class A>
constexpr bool kByReference = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

// Converts the caller's value where it stands (a conditional between it and Missing would copy
// it first).
template <class A>
std::remove_cvref_t<A> ArgAt(std::span<Variant> args, std::size_t i) {
    if (i < args.size()) return FromVariant<std::remove_cvref_t<A>>(args[i]);
    // Parameters beyond the caller's arguments read as Missing, which leaves it to FromVariant
    // whether that is allowed.
    return FromVariant<std::remove_cvref_t<A>>(Variant::Missing());
}

template <class Self, class Fn, class R, class... A, std::size_t... I>
Variant CallWith(Self& self, Fn fn, std::span<Variant> args, std::index_sequence<I...>) {
    // Only a surplus is refused here; too few arguments show up in the conversion of the first
    // required one.
    if (args.size() > sizeof...(A)) throw Error::Runtime(err::WrongArgumentCount);
    // Braces fix the evaluation order from left to right, and all conversions finish before the
    // member runs, so a bad argument fails without any effect of the call.
    std::tuple<std::remove_cvref_t<A>...> values{ArgAt<A>(args, I)...};
    Variant result;
    // The tuple elements are passed as lvalues, so a T& parameter changes the element itself,
    // which the write-back below then reads. If the member throws, the caller's arguments stay as
    // they were.
    if constexpr (std::is_void_v<R>) (self.*fn)(std::get<I>(values)...);
    else result = ToVariant((self.*fn)(std::get<I>(values)...));
    // The values die here, so a by-reference text goes back without a copy.
    ((kByReference<A> && I < args.size() ? void(args[I] = ToVariant(std::move(std::get<I>(values)))) : void()), ...);
    return result;
}

}  // namespace detail

// A readable and writable property has one entry per kind, with the same id and name.
template <class C>
struct DispatchEntry {
    DispId id;
    std::string name;
    CallKind kind;
    std::function<Variant(C&, std::span<Variant>)> call;
};

// The callable holds only the member pointer and gets the object with each call, so one static
// table serves all instances of the class.
template <class C, class R, class... A>
std::function<Variant(C&, std::span<Variant>)> BindMember(R (C::*fn)(A...)) {
    return [fn](C& self, std::span<Variant> args) {
        return detail::CallWith<C, decltype(fn), R, A...>(self, fn, args, std::index_sequence_for<A...>{});
    };
}

// Const members need this overload because their pointer type differs; they are called on a const
// C.
template <class C, class R, class... A>
std::function<Variant(C&, std::span<Variant>)> BindMember(R (C::*fn)(A...) const) {
    return [fn](C& self, std::span<Variant> args) {
        return detail::CallWith<const C, decltype(fn), R, A...>(self, fn, args, std::index_sequence_for<A...>{});
    };
}

// A hand-written member, for the rare one whose arguments need more than a conversion.
template <class C>
using RawMember = Variant (*)(C&, std::span<Variant>);

// Takes the kind as an argument and also accepts a RawMember. That one receives the caller's span
// directly, so argument count, conversion and write-back are its own task.
template <class C, class Fn>
DispatchEntry<C> Entry(DispId id, std::string name, CallKind kind, Fn fn) {
    if constexpr (std::is_member_function_pointer_v<Fn>) return {id, std::move(name), kind, BindMember<C>(fn)};
    else return {id, std::move(name), kind, std::function<Variant(C&, std::span<Variant>)>(fn)};
}

template <class C, class R, class... A>
DispatchEntry<C> Method(DispId id, std::string name, R (C::*fn)(A...)) { return {id, std::move(name), CallKind::Method, BindMember<C>(fn)}; }
template <class C, class R, class... A>
DispatchEntry<C> Method(DispId id, std::string name, R (C::*fn)(A...) const) { return {id, std::move(name), CallKind::Method, BindMember<C>(fn)}; }
template <class C, class R, class... A>
DispatchEntry<C> Get(DispId id, std::string name, R (C::*fn)(A...)) { return {id, std::move(name), CallKind::Get, BindMember<C>(fn)}; }
template <class C, class R, class... A>
DispatchEntry<C> Get(DispId id, std::string name, R (C::*fn)(A...) const) { return {id, std::move(name), CallKind::Get, BindMember<C>(fn)}; }
template <class C, class R, class... A>
DispatchEntry<C> Let(DispId id, std::string name, R (C::*fn)(A...)) { return {id, std::move(name), CallKind::Let, BindMember<C>(fn)}; }
template <class C, class R, class... A>
DispatchEntry<C> Set(DispId id, std::string name, R (C::*fn)(A...)) { return {id, std::move(name), CallKind::Set, BindMember<C>(fn)}; }

template <class C>
class DispatchTable {
public:
    DispatchTable(std::initializer_list<DispatchEntry<C>> entries) : m_entries(entries) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            // The first entry for a name decides its id and later ones are ignored, so the Get and
            // Let of one property must share an id.
            m_ids.emplace(FoldCase(m_entries[i].name), m_entries[i].id);
            // Stores an index rather than a pointer, so it stays right when the table is copied.
            m_byIdKind.emplace(Slot(m_entries[i].id, m_entries[i].kind), i);
        }
    }

    DispId IdOfName(std::string_view name) const {
        if (const auto id = FindId(name)) return *id;
        throw Error::Runtime(err::NotSupported, {}, "'" + std::string(name) + "'");
    }
    std::optional<DispId> FindId(std::string_view name) const {
        // The name is folded just as the constructor folded it, which makes the lookup blind to
        // case.
        const auto found = m_ids.find(FoldCase(name));
        if (found == m_ids.end()) return std::nullopt;
        return found->second;
    }
    bool Has(DispId id) const {
        return std::ranges::any_of(m_entries, [id](const DispatchEntry<C>& entry) { return entry.id == id; });
    }

    // The call may run an entry of the alternative kind that Find allows, whereas HasEntry answers
    // for the exact kind only.
    Variant Invoke(C& self, DispId id, CallKind kind, std::span<Variant> args) const {
        return m_entries[Find(id, kind)].call(self, args);
    }

    bool HasEntry(DispId id, CallKind kind) const { return m_byIdKind.contains(Slot(id, kind)); }

    const std::vector<DispatchEntry<C>>& Entries() const { return m_entries; }

private:
    // The kind fills the low 8 bits and the id the bits above: id 2 with Get (1) gives 2 * 256 + 1
    // = 513. The cast to uint32_t keeps a negative id from spreading its sign into the upper half.
    static uint64_t Slot(DispId id, CallKind kind) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 8) | static_cast<uint8_t>(kind);
    }

    // A property read may be called as a method and the other way round; a value write may be
    // an object write, as the classic late binding allows.
    std::size_t Find(DispId id, CallKind kind) const {
        // Indexed by the numeric CallKind, so the rows must follow the order of that enumeration.
        // Each begins with the kind itself, so an exact entry wins over its alternative.
        static constexpr CallKind kAlternatives[4][2] = {
            {CallKind::Method, CallKind::Get}, {CallKind::Get, CallKind::Method},
            {CallKind::Let, CallKind::Set}, {CallKind::Set, CallKind::Let}};
        for (CallKind k : kAlternatives[static_cast<int>(kind)])
            if (const auto found = m_byIdKind.find(Slot(id, k)); found != m_byIdKind.end()) return found->second;
        // Also reached when the id exists but only with kinds from the other pair, such as a Let
        // on a property that has just a Get.
        throw Error::Runtime(err::NotSupported);
    }

    std::vector<DispatchEntry<C>> m_entries;
    std::unordered_map<std::string, DispId> m_ids;
    std::unordered_map<uint64_t, std::size_t> m_byIdKind;
};

}  // namespace com
