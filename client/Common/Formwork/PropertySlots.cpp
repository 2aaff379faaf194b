/*
 * Stores property sets in a fixed array where ID n sits at index n - 1. SetProperty fills the
 * slots strictly in order, which lets Count double as the highest ID in use and lets Find check
 * its range against it.
 */
#include "Formwork/PropertySlots.h"

#include <algorithm>
#include <string_view>

namespace Formwork {

namespace {
constexpr int32_t kUnset = -1;  // a size or position not set
constexpr std::array<std::string_view, 4> kSizeAndPositionKeys{"width", "height", "left", "top"};
}  // namespace

int32_t PropertySlots::Count() const {
    return static_cast<int32_t>(std::count_if(m_sets.begin(), m_sets.end(), [](const auto& set) { return bool(set); }));
}

void PropertySlots::SetProperty(int32_t lID, const std::string& sKey, com::Variant vaProp) {
    if (lID < 1 || lID > kSlots) return;
    // With two sets present, next is 3: IDs 1 and 2 change existing sets, 3 makes a new one and 4
    // fails.
    const int32_t next = Count() + 1;
    if (lID > next)
        throw com::Error::Runtime(com::err::InvalidArgument, {},
                                  "ID " + std::to_string(lID) + " is introduced before ID " + std::to_string(next));
    com::Ptr<com::Collection>& set = m_sets[static_cast<std::size_t>(lID - 1)];
    if (!set) {
        // The set gets its defaults before it enters the slot, so a failure there leaves Count
        // unchanged.
        auto made = com::Make<com::Collection>();
        AddDefaults(*made);
        set = made;
    }
    Replace(*set, sKey, std::move(vaProp));
}

const com::Collection* PropertySlots::Find(int32_t lID) const {
    if (lID < 1 || lID > Count()) return nullptr;
    return m_sets[static_cast<std::size_t>(lID - 1)].Get();
}

void PropertySlots::AddDefaults(com::Collection& set) {
    set.Add(com::Variant(""), std::string("caption"));
    for (std::string_view key : kSizeAndPositionKeys) set.Add(com::Variant(kUnset), std::string(key));
}

void PropertySlots::Replace(com::Collection& set, const std::string& sKey, com::Variant vaProp) {
    if (set.Contains(sKey)) set.Remove(sKey);
    set.Add(std::move(vaProp), sKey);
}

}  // namespace Formwork
