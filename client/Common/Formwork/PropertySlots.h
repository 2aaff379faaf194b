#pragma once
// PropertySlots: the ten label or ten button property sets of a CUISettingCol. IDs run from 1 to
// 10 and are introduced in ascending order without gaps, so the number of sets is the number of
// filled slots.

#include "com/Collection.h"

#include <array>
#include <string>

namespace Formwork {

class PropertySlots {
public:
    static constexpr int32_t kSlots = 10;

    int32_t Count() const;
    // Sets the property of set lID, making the set (with the defaults) when lID is the next ID.
    // An ID outside 1 to 10 changes nothing; an ID beyond the next one fails with error 5.
    void SetProperty(int32_t lID, const std::string& sKey, com::Variant vaProp);
    // The set of lID, or nullptr when lID is not between 1 and Count().
    const com::Collection* Find(int32_t lID) const;

    // Adds "caption" = "", "width", "height", "left", "top" = -1; a key already there fails with 457.
    static void AddDefaults(com::Collection& set);
    // Replaces the value under sKey, or adds it.
    static void Replace(com::Collection& set, const std::string& sKey, com::Variant vaProp);

private:
    std::array<com::Ptr<com::Collection>, kSlots> m_sets;
};

}  // namespace Formwork
