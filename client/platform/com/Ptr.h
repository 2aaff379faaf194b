#pragma once
// Ptr<T>: the owning reference to an object. Objects are made with com::Make<T>(...) and die on
// their last release; nothing else news or deletes them.

#include "Unknown.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace com {

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    explicit Ptr(T* raw) : m_raw(raw) { Acquire(); }
    Ptr(const Ptr& other) : m_raw(other.m_raw) { Acquire(); }
    Ptr(Ptr&& other) noexcept : m_raw(std::exchange(other.m_raw, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& other) : m_raw(other.Get()) { Acquire(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(Ptr<U>&& other) noexcept : m_raw(other.Detach()) {}
    ~Ptr() { Reset(); }
    // Takes over a reference raw already holds (one a factory handed out), adding none.
    static Ptr Adopt(T* raw) noexcept {
        Ptr taken;
        taken.m_raw = raw;
        return taken;
    }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(m_raw, other.m_raw);
        return *this;
    }

    void Reset() noexcept {
        if (T* old = std::exchange(m_raw, nullptr)) Identity(old)->Release();
    }
    T* Detach() noexcept { return std::exchange(m_raw, nullptr); }

    T* Get() const noexcept { return m_raw; }
    T* operator->() const noexcept { return m_raw; }
    T& operator*() const noexcept { return *m_raw; }
    explicit operator bool() const noexcept { return m_raw != nullptr; }

    // Same object, whichever faces the two references hold.
    template <class U>
    bool SameObject(const Ptr<U>& other) const noexcept {
        return Identity(m_raw) == Identity(other.Get());
    }
    friend bool operator==(const Ptr& a, const Ptr& b) noexcept { return a.m_raw == b.m_raw; }
    friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return a.m_raw == nullptr; }

private:
    template <class U>
    static Unknown* Identity(U* raw) noexcept {
        return raw ? static_cast<Unknown*>(raw) : nullptr;
    }
    void Acquire() noexcept {
        if (m_raw) Identity(m_raw)->AddRef();
    }

    T* m_raw = nullptr;
};

template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

// Make in storage the class allocates from itself (its operator new(size, where)).
template <class T, class Where, class... Args>
Ptr<T> MakeIn(Where& where, Args&&... args) {
    return Ptr<T>(new (where) T(std::forward<Args>(args)...));
}

// QueryInterface: the object's face T, or nothing when the object does not answer T::IID.
template <class T>
Ptr<T> Query(Unknown* from) {
    if (!from || !from->Supports(T::IID)) return {};
    if (T* face = dynamic_cast<T*>(from)) return Ptr<T>(face);
    const Ptr<Unknown> tearOff = Ptr<Unknown>::Adopt(from->TearOff(T::IID));
    return Ptr<T>(dynamic_cast<T*>(tearOff.Get()));
}

template <class T, class U>
Ptr<T> Query(const Ptr<U>& from) {
    return Query<T>(static_cast<Unknown*>(from.Get()));
}

}  // namespace com

template <class T>
struct std::hash<com::Ptr<T>> {
    std::size_t operator()(const com::Ptr<T>& p) const noexcept {
        return std::hash<const void*>()(static_cast<const com::Unknown*>(p.Get()));
    }
};
