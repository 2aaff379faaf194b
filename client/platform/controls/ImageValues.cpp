#include "controls/ImageValues.h"

#include <cstring>

namespace controls {

ImageValues::ImageValues() { m_values.emplace_back(); }

uint32_t ImageValues::Hold(const com::Variant& image) {
    if (image.IsEmpty() || image.IsMissing()) return 0;
    std::string key = LookupKey(image);
    if (const auto found = m_numbers.find(key); found != m_numbers.end()) return found->second;
    const auto number = static_cast<uint32_t>(m_values.size());
    m_values.push_back(image);
    m_numbers.emplace(std::move(key), number);
    return number;
}

// The type and the value, so that 1, 1.0 and "1" stay apart as the node was given them.
std::string ImageValues::LookupKey(const com::Variant& image) {
    std::string key(1, static_cast<char>(image.Type()));
    if (image.IsString()) return key + image.StringValue();
    const double number = image.ToDouble();
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    return key.append(bytes, sizeof bytes);
}

}  // namespace controls
