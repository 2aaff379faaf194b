/*
 * Keeps entries in order in a vector of heap-allocated slots and, for those with a key, a hash map
 * from key to slot. Each slot stores its own index, so a key lookup gives a position without a
 * scan; Add and Remove must therefore update both containers and renumber the entries behind the
 * change. IndexOf turns a position or key into an index for the other methods.
 */
#include "Collection.h"

#include "TextFold.h"

namespace com {

namespace {
const char* const kSource = "Collection";

[[noreturn]] void FailInvalid() { throw Error::Runtime(err::InvalidArgument, kSource); }
}  // namespace

const DispatchTable<Collection>& Collection::Members() {
    static const DispatchTable<Collection> table{
        Method(1, "Add", &Collection::AddMember),
        Get(DISPID_VALUE, "Item", &Collection::Item),
        Get(2, "Count", &Collection::Count),
        Method(3, "Remove", &Collection::Remove),
    };
    return table;
}

Variant Collection::AddMember(Variant item, std::optional<std::string> key, std::optional<Variant> before,
                              std::optional<Variant> after) {
    // An argument left out becomes Missing, which is how Add recognises that no place was given.
    Add(std::move(item), std::move(key), before.value_or(Variant::Missing()), after.value_or(Variant::Missing()));
    return {};
}

void Collection::Add(Variant item, std::optional<std::string> key, const Variant& before, const Variant& after) {
    if (!before.IsMissing() && !after.IsMissing()) FailInvalid();
    std::size_t at = m_entries.size();
    if (!before.IsMissing()) at = IndexOf(before);
    else if (!after.IsMissing()) at = IndexOf(after) + 1;

    auto slot = std::make_unique<Slot>(Slot{Entry{std::move(item), std::move(key)}, at});
    // The map is filled before the vector, so a duplicate key fails with the order untouched. Its
    // key is a view into the slot's text, which stays put when the vector moves its pointers.
    if (slot->entry.key && !m_byKey.emplace(*slot->entry.key, slot.get()).second)
        throw Error::Runtime(err::DuplicateKey, kSource);
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(slot));
    // Adding before position 2 of three entries gives at = 1; the new slot already holds 1, and
    // the two behind it become 2 and 3.
    Renumber(at + 1);
}

Variant Collection::Item(const Variant& indexOrKey) const { return m_entries[IndexOf(indexOrKey)]->entry.item; }

void Collection::Remove(const Variant& indexOrKey) {
    const std::size_t at = IndexOf(indexOrKey);
    // The map entry has to go first, since its key views text that dies with the slot.
    if (const auto& key = m_entries[at]->entry.key) m_byKey.erase(std::string_view(*key));
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    Renumber(at);
}

void Collection::Clear() {
    m_entries.clear();
    m_byKey.clear();
}

bool Collection::Contains(std::string_view key) const { return m_byKey.contains(key); }

const Collection::Entry& Collection::At(int32_t position) const {
    if (position < 1 || position > Count()) FailInvalid();
    return m_entries[static_cast<std::size_t>(position - 1)]->entry;
}

std::size_t Collection::IndexOf(const Variant& indexOrKey) const {
    // Text is always taken as a key, so "2" finds the entry with key "2", not the second one.
    if (indexOrKey.IsString()) {
        const auto found = m_byKey.find(std::string_view(indexOrKey.StringValue()));
        if (found == m_byKey.end()) FailInvalid();
        return found->second->position;
    }
    if (!indexOrKey.IsNumeric()) FailInvalid();
    const int32_t position = indexOrKey.ToLong();
    if (position < 1 || position > Count()) FailInvalid();
    return static_cast<std::size_t>(position - 1);
}

void Collection::Renumber(std::size_t from) {
    for (std::size_t i = from; i < m_entries.size(); ++i) m_entries[i]->position = i;
}

}  // namespace com
