#pragma once
// The automation variant: what every late-bound argument, result and stored value is. Conversions
// follow the classic automation rules (to Long rounds half to even, to Boolean takes numbers,
// numeric text and the words True/False) and fail with the classic error numbers.

#include "Date.h"
#include "Ptr.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace com {

enum class VarType : uint8_t { Empty, Null, Missing, Boolean, Integer, Long, Single, Double, Date, String, Object };

class Variant {
public:
    struct NullTag {};
    struct MissingTag {};

    Variant() = default;
    Variant(NullTag) : m_value(NullTag{}) {}
    Variant(MissingTag) : m_value(MissingTag{}) {}
    Variant(bool b) : m_value(Bool{b}) {}
    Variant(int16_t i) : m_value(i) {}
    Variant(int32_t i) : m_value(i) {}
    Variant(float f) : m_value(f) {}
    Variant(double d) : m_value(d) {}
    Variant(Date d) : m_value(d) {}
    Variant(std::string s) : m_value(std::move(s)) {}
    Variant(std::string_view s) : m_value(std::string(s)) {}
    Variant(const char* s) : m_value(std::string(s)) {}
    Variant(Ptr<Unknown> object) : m_value(std::move(object)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Unknown, T> && !std::is_same_v<T, Unknown>>>
    Variant(const Ptr<T>& object) : m_value(Ptr<Unknown>(object)) {}

    static Variant Null() { return Variant(NullTag{}); }
    static Variant Missing() { return Variant(MissingTag{}); }

    VarType Type() const { return static_cast<VarType>(m_value.index()); }
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNull() const { return Type() == VarType::Null; }
    bool IsMissing() const { return Type() == VarType::Missing; }
    bool IsObject() const { return Type() == VarType::Object; }
    bool IsString() const { return Type() == VarType::String; }
    bool IsNumeric() const;  // Boolean, Integer, Long, Single, Double, Date

    bool ToBool() const;
    int16_t ToInteger() const;
    int32_t ToLong() const;
    float ToSingle() const;
    double ToDouble() const;
    Date ToDate() const;
    std::string ToString() const;
    const std::string& StringValue() const;  // the text of a String variant without a copy; others fail with 13
    Ptr<Unknown> ToObject() const;  // Empty gives no object; other non-objects fail with 424
    template <class T>
    Ptr<T> ToObject() const {       // an object lacking the face fails with type mismatch
        Ptr<Unknown> object = ToObject();
        if (!object) return {};
        Ptr<T> face = Query<T>(object);
        if (!face) FailTypeMismatch();
        return face;
    }

    // Boolean as the late-bound edge carries it: True is -1.
    static constexpr int16_t True = -1;
    static constexpr int16_t False = 0;

    std::string TypeName() const;  // "Empty", "String", ... as TypeName() in the classic runtime

private:
    struct Bool {
        bool value;
    };
    [[noreturn]] static void FailTypeMismatch();
    double NumberOrFail() const;

    std::variant<std::monostate, NullTag, MissingTag, Bool, int16_t, int32_t, float, double, Date, std::string,
                 Ptr<Unknown>>
        m_value;
};

}  // namespace com
