/*
 * Gives typed access to a parsed JSON tree by way of light handles, each pointing at a document
 * and at one value inside it. Moving down goes through Child, which links the new handle to its
 * parent's place; reading goes through Expect, which checks the kind before the value is taken. A
 * mismatch ends in Fail, which builds the place as text and passes it to the document. The handles
 * own no JSON, so they are usable only while the document lives and stays where it is.
 */
#include "json/JsonField.h"

#include "json/JsonDocument.h"
#include "json/JsonNumber.h"

#include <limits>
#include <vector>

namespace outside::json {

void Field::Fail(const std::string& what) const { m_doc->Fail(Place(), what); }

// The links run from the value up to the top, so the names are gathered first and then joined in
// reverse: "2", "items" becomes "/items/2". The top itself has no step and gives an empty text.
std::string Field::Place() const {
    std::vector<const std::string*> names;
    for (const Step* step = m_place.get(); step; step = step->parent.get()) names.push_back(&step->name);
    std::string place;
    for (auto it = names.rbegin(); it != names.rend(); ++it) place += "/" + **it;
    return place;
}

// The step shares ownership of its parent's step, so a child's place stays whole after the parent
// field is gone.
Field Field::Child(const nlohmann::json& value, std::string name) const {
    Field child(*m_doc, value);
    child.m_place = std::make_shared<const Step>(Step{m_place, std::move(name)});
    return child;
}

void Field::Expect(bool ok, const char* kind) const {
    if (!ok) Fail(std::string("expected ") + kind + ", found " + m_value->type_name());
}

// A missing member is reported at the object that lacks it, with the key in the message, since no
// value exists to give it a place.
Field Field::At(const std::string& key) const {
    if (auto found = Find(key)) return *found;
    Fail("the member \"" + key + "\" is missing");
}

// Only an absent key gives nullopt. A member that is present with the value null comes back as a
// field, and reading it as a string, number or boolean then fails.
std::optional<Field> Field::Find(const std::string& key) const {
    Expect(m_value->is_object(), "an object");
    const auto found = m_value->find(key);
    if (found == m_value->end()) return std::nullopt;
    return Child(*found, key);
}

std::vector<Field> Field::Items() const {
    Expect(m_value->is_array(), "an array");
    std::vector<Field> items;
    for (std::size_t i = 0; i < m_value->size(); ++i) items.push_back(Child((*m_value)[i], std::to_string(i)));
    return items;
}

// The members come in the order of the json object's map, sorted by key, not in the order of the
// file.
std::vector<std::pair<std::string, Field>> Field::Members() const {
    Expect(m_value->is_object(), "an object");
    std::vector<std::pair<std::string, Field>> members;
    for (auto it = m_value->begin(); it != m_value->end(); ++it)
        members.emplace_back(it.key(), Child(it.value(), it.key()));
    return members;
}

std::string Field::String() const {
    Expect(m_value->is_string(), "a string");
    return m_value->get<std::string>();
}

// The kind is that of the text as parsed: 3 is accepted, but 3.0 is held as a floating-point
// number and is refused.
int32_t Field::Int() const {
    Expect(m_value->is_number_integer(), "a whole number");
    // An unsigned number is read as such: taken as signed, 2^64 - 1 would wrap to -1.
    const auto fail = [this](const std::string& what) { Fail(what); };
    if (m_value->is_number_unsigned()) return CheckedInt32(m_value->get<uint64_t>(), fail);
    return CheckedInt32(m_value->get<int64_t>(), fail);
}

bool Field::Bool() const {
    Expect(m_value->is_boolean(), "true or false");
    return m_value->get<bool>();
}

// The fallback stands in for a missing member only; one of the wrong kind still fails. IntOr and
// BoolOr follow the same rule.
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
