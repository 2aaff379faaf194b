#include "json/JsonField.h"

#include "json/JsonDocument.h"

#include <limits>

namespace outside::json {

void Field::Fail(const std::string& what) const { m_doc->Fail(m_place, what); }

void Field::Expect(bool ok, const char* kind) const {
    if (!ok) Fail(std::string("expected ") + kind + ", found " + m_value->type_name());
}

Field Field::At(const std::string& key) const {
    if (auto found = Find(key)) return *found;
    Fail("the member \"" + key + "\" is missing");
}

std::optional<Field> Field::Find(const std::string& key) const {
    Expect(m_value->is_object(), "an object");
    const auto found = m_value->find(key);
    if (found == m_value->end()) return std::nullopt;
    return Field(*m_doc, *found, m_place + "/" + key);
}

std::vector<Field> Field::Items() const {
    Expect(m_value->is_array(), "an array");
    std::vector<Field> items;
    for (std::size_t i = 0; i < m_value->size(); ++i) items.emplace_back(*m_doc, (*m_value)[i], m_place + "/" + std::to_string(i));
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    Expect(m_value->is_object(), "an object");
    std::vector<std::pair<std::string, Field>> members;
    for (auto it = m_value->begin(); it != m_value->end(); ++it)
        members.emplace_back(it.key(), Field(*m_doc, it.value(), m_place + "/" + it.key()));
    return members;
}

std::string Field::String() const {
    Expect(m_value->is_string(), "a string");
    return m_value->get<std::string>();
}

int32_t Field::Int() const {
    Expect(m_value->is_number_integer(), "a whole number");
    const auto value = m_value->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        Fail("the number " + std::to_string(value) + " is out of the 32-bit range");
    return static_cast<int32_t>(value);
}

bool Field::Bool() const {
    Expect(m_value->is_boolean(), "true or false");
    return m_value->get<bool>();
}

std::string Field::StringOr(const std::string& key, std::string fallback) const {
    auto found = Find(key);
    return found ? found->String() : std::move(fallback);
}

int32_t Field::IntOr(const std::string& key, int32_t fallback) const {
    auto found = Find(key);
    return found ? found->Int() : fallback;
}

bool Field::BoolOr(const std::string& key, bool fallback) const {
    auto found = Find(key);
    return found ? found->Bool() : fallback;
}

}  // namespace outside::json
