#pragma once
// ImageValues: the image values (ImageList keys or positions) of one tree's nodes, each distinct
// value held once. A node keeps a small number for each of its images instead of a whole Variant:
// a tree shows a handful of images over many nodes. Number 0 is no image. The table keeps every
// value it was given for the tree's life; values are texts and numbers an ImageList accepted, so
// in practice they are few.

#include "com/Variant.h"

#include <absl/container/flat_hash_map.h>

#include <cstdint>
#include <deque>
#include <string>

namespace controls {

class ImageValues {
public:
    ImageValues();

    uint32_t Hold(const com::Variant& image);  // Empty or Missing gives 0; a value that is no text or
                                               // number fails as its conversion to a number does
    // The value held under a number; it stays where it is while the table lives.
    const com::Variant& At(uint32_t number) const { return m_values[number]; }

private:
    static std::string LookupKey(const com::Variant& image);

    std::deque<com::Variant> m_values;  // a deque: the values never move
    absl::flat_hash_map<std::string, uint32_t> m_numbers;
};

}  // namespace controls
