#pragma once
// The runtime's keyed collection: values in order, positions from 1, optional text keys compared
// without regard to case. Keys are hashed, so Item, Remove and the uniqueness test do not scan.

#include "Object.h"
#include "TextFold.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace com {

class ICollection : public virtual Dispatch {
public:
    static constexpr Guid IID = Guid::Literal("{A4C46780-499F-101B-BB78-00AA00383CBB}");
};

class Collection final : public Object<Collection, ICollection> {
public:
    struct Entry {
        Variant item;
        std::optional<std::string> key;  // as the caller spelled it
    };

    // Adds at the end, or before/after the entry named by position or key (give at most one).
    // A key already present fails with 457; a missing before/after entry with 5.
    void Add(Variant item, std::optional<std::string> key = std::nullopt, const Variant& before = Variant::Missing(),
             const Variant& after = Variant::Missing());
    Variant Item(const Variant& indexOrKey) const;  // fails with 5 when absent
    void Remove(const Variant& indexOrKey);         // fails with 5 when absent
    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }
    void Clear();

    bool Contains(std::string_view key) const;
    const Entry& At(int32_t position) const;  // 1-based; fails with 5 when absent

    auto begin() const { return EntryIterator{m_entries.begin()}; }
    auto end() const { return EntryIterator{m_entries.end()}; }

    static const DispatchTable<Collection>& Members();

private:
    struct Slot {
        Entry entry;
        std::size_t position = 0;  // 0-based index into m_entries, kept current
    };
    struct EntryIterator {
        std::vector<std::unique_ptr<Slot>>::const_iterator it;
        const Entry& operator*() const { return (*it)->entry; }
        const Entry* operator->() const { return &(*it)->entry; }
        EntryIterator& operator++() {
            ++it;
            return *this;
        }
        bool operator==(const EntryIterator& other) const { return it == other.it; }
    };

    std::size_t IndexOf(const Variant& indexOrKey) const;  // 0-based; fails with 5
    void Renumber(std::size_t from);
    Variant AddMember(Variant item, std::optional<std::string> key, std::optional<Variant> before,
                      std::optional<Variant> after);

    std::vector<std::unique_ptr<Slot>> m_entries;
    // Keyed by a view of the entry's own key text, which lives as long as the entry.
    std::unordered_map<std::string_view, Slot*, NoCaseHash, NoCaseEqual> m_byKey;
};

}  // namespace com
