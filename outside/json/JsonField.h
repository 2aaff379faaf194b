#pragma once
// One value of a JSON document with its place (a JSON pointer). Reading a value of the wrong kind,
// or a required member that is missing, fails through the document with that place. A field knows
// its place as a link to its parent's, so the text is built only when a fault is reported.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace outside::json {

class Document;

class Field {
public:
    Field(const Document& doc, const nlohmann::json& value) : m_doc(&doc), m_value(&value) {}

    Field At(const std::string& key) const;                  // a required member of an object
    std::optional<Field> Find(const std::string& key) const;  // an optional member
    std::vector<Field> Items() const;                        // the elements of an array
    std::vector<std::pair<std::string, Field>> Members() const;  // the members of an object

    std::string String() const;
    int32_t Int() const;  // a whole number in the 32-bit range
    bool Bool() const;

    std::string StringOr(const std::string& key, std::string fallback) const;
    int32_t IntOr(const std::string& key, int32_t fallback) const;
    bool BoolOr(const std::string& key, bool fallback) const;

    std::string Place() const;
    [[noreturn]] void Fail(const std::string& what) const;

private:
    struct Step {  // one step of a place: a member name or an element number, after the parent's
        std::shared_ptr<const Step> parent;
        std::string name;
    };

    Field Child(const nlohmann::json& value, std::string name) const;
    void Expect(bool ok, const char* kind) const;

    const Document* m_doc;
    const nlohmann::json* m_value;
    std::shared_ptr<const Step> m_place;  // none at the top
};

}  // namespace outside::json
