#pragma once
// HandleIndex<T, KeyOf>: items by key, keys compared without regard to case, for items that keep
// their key text themselves (KeyOf{}(item) gives it). A slot holds only the item's address and its
// key's hash: a lookup reads the slot and then the item, which the caller wants anyway, and never
// a separate key block; growing the table rehashes from the slots alone.

#include "controls/HugePages.h"
#include "controls/KeyIndex.h"

#include <absl/container/flat_hash_set.h>

namespace controls {

template <class T, class KeyOf>
class HandleIndex {
public:
    T* Find(std::string_view key) const {
        const auto found = m_slots.find(HashedKey(key));
        return found == m_slots.end() ? nullptr : found->item;
    }
    bool Contains(std::string_view key) const { return m_slots.contains(HashedKey(key)); }
    // Adds the item under its key; false (and nothing added) when another item has that key.
    bool Insert(T& item) { return Insert(item, HashedKey(KeyOf{}(item))); }
    // The same for a key hashed before (the item's own key).
    bool Insert(T& item, const HashedKey& key) { return m_slots.insert(Slot{&item, key.hash}).second; }
    // Asks for the memory that finding or inserting the key reads, so that its cache miss overlaps
    // the caller's work until then.
    void Prefetch(const HashedKey& key) const { m_slots.prefetch(key); }
    void Erase(const T& item) { m_slots.erase(HashedKey(KeyOf{}(item))); }
    void Clear() { m_slots.clear(); }

private:
    struct Slot {
        T* item;
        std::size_t hash;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Slot& slot) const noexcept { return slot.hash; }
        std::size_t operator()(const HashedKey& key) const noexcept { return key.hash; }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const Slot& a, const Slot& b) const noexcept {
            return a.hash == b.hash && com::EqualsNoCase(KeyOf{}(*a.item), KeyOf{}(*b.item));
        }
        bool operator()(const Slot& a, const HashedKey& b) const noexcept {
            return a.hash == b.hash && com::EqualsNoCase(KeyOf{}(*a.item), b.text);
        }
        bool operator()(const HashedKey& a, const Slot& b) const noexcept { return (*this)(b, a); }
    };

    // A large index is read at random: its table lies in huge pages.
    absl::flat_hash_set<Slot, Hash, Equal, HugePageAllocator<Slot>> m_slots;
};

}  // namespace controls
