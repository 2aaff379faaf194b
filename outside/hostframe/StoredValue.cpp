/*
 * Translates between a Variant and its two neighbouring columns, a type tag and a value. Both
 * switches must agree on the form each type is stored in: whole numbers, reals, text or NULL.
 */
#include "hostframe/StoredValue.h"

#include "com/Error.h"

namespace outside {

namespace {
constexpr char kSource[] = "Hostframe.Settings";
}

void BindStoredValue(sql::Statement& statement, int tagIndex, const com::Variant& value, const std::string& name) {
    // The tag is the VarType number itself, so renumbering that enum would make existing files
    // read back wrongly.
    statement.Bind(tagIndex, static_cast<int64_t>(value.Type()));
    switch (value.Type()) {
    case com::VarType::Empty:
    case com::VarType::Null: statement.BindNull(tagIndex + 1); break;
    case com::VarType::Boolean:
    case com::VarType::Integer:
    case com::VarType::Long: statement.Bind(tagIndex + 1, int64_t{value.ToLong()}); break;
    // A Single widens to double without loss, so narrowing it on reading gives the same number.
    case com::VarType::Single:
    case com::VarType::Double:
    case com::VarType::Date: statement.Bind(tagIndex + 1, value.ToDouble()); break;
    case com::VarType::String: statement.Bind(tagIndex + 1, value.StringValue()); break;
    case com::VarType::Missing:
    case com::VarType::Object:
        // SetItem has not run its statement yet, so the row keeps its old value.
        throw com::Error::Runtime(com::err::TypeMismatch, kSource,
                                  "the value of \"" + name + "\" is " + value.TypeName() + ", which cannot be kept");
    }
}

com::Variant ReadStoredValue(const sql::Statement& statement, int tagColumn) {
    const int value = tagColumn + 1;
    switch (static_cast<com::VarType>(statement.Int(tagColumn))) {
    case com::VarType::Null: return com::Variant::Null();
    case com::VarType::Boolean: return com::Variant(statement.Int(value) != 0);
    case com::VarType::Integer: return com::Variant(static_cast<int16_t>(statement.Int(value)));
    case com::VarType::Long: return com::Variant(static_cast<int32_t>(statement.Int(value)));
    case com::VarType::Single: return com::Variant(static_cast<float>(statement.Real(value)));
    case com::VarType::Double: return com::Variant(statement.Real(value));
    case com::VarType::Date: return com::Variant(com::Variant(statement.Real(value)).ToDate());  // a damaged date overflows
    case com::VarType::String: return com::Variant(statement.Text(value));
    // Empty lands here, and so does a tag with no case above.
    default: return com::Variant();
    }
}

}  // namespace outside
