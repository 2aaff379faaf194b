/*
 * Converts single values between variants and Python objects, for arguments going out and results
 * coming back. Both directions choose by type, with dates and integers handled by small helpers.
 * The Null, Missing and datetime objects are looked up in their Python modules at the time of the
 * conversion.
 */
#include "VariantConversion.h"

#include "ScriptObject.h"

#include <pybind11/stl.h>

#include <limits>

namespace py = pybind11;

namespace pyclient {

namespace {
py::object DateToPython(const com::Date& date) {
    const com::DateParts p = date.Parts();
    return py::module_::import("datetime").attr("datetime")(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

com::Date DateFromPython(const py::handle& value) {
    auto part = [&](const char* name) { return value.attr(name).cast<int>(); };
    return com::Date::FromParts({part("year"), part("month"), part("day"), part("hour"), part("minute"), part("second")});
}

com::Variant IntFromPython(const py::handle& value) {
    const auto number = value.cast<long long>();
    // 2147483647 still fits and stays a Long; 2147483648 becomes the Double 2147483648.0.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return com::Variant(static_cast<double>(number));
    return com::Variant(static_cast<int32_t>(number));
}
}  // namespace

py::object ToPython(const com::Variant& value) {
    switch (value.Type()) {
    case com::VarType::Empty: return py::none();
    case com::VarType::Null: return py::module_::import("deskclient").attr("Null");  // the one instance
    case com::VarType::Missing: return py::module_::import("deskclient").attr("Missing");
    case com::VarType::Boolean: return py::bool_(value.ToBool());
    case com::VarType::Integer:
    case com::VarType::Long: return py::int_(value.ToLong());
    case com::VarType::Single:
    case com::VarType::Double: return py::float_(value.ToDouble());
    case com::VarType::Date: return DateToPython(value.ToDate());
    case com::VarType::String: return py::str(value.StringValue());
    case com::VarType::Object: {
        com::Ptr<com::Unknown> object = value.ToObject();
        // The new ScriptObject has no face, so it speaks through the object's own default
        // interface.
        return object ? py::cast(ScriptObject(std::move(object))) : py::none();
    }
    }
    return py::none();
}

com::Variant FromPython(const py::handle& value) {
    if (value.is_none()) return {};
    if (py::isinstance<NullValue>(value)) return com::Variant::Null();
    if (py::isinstance<MissingValue>(value)) return com::Variant::Missing();
    // Must come before the int test: Python's bool is a subclass of int, so True would otherwise
    // be sent as the number 1.
    if (py::isinstance<py::bool_>(value)) return com::Variant(value.cast<bool>());
    if (py::isinstance<py::int_>(value)) return IntFromPython(value);
    if (py::isinstance<py::float_>(value)) return com::Variant(value.cast<double>());
    if (py::isinstance<py::str>(value)) return com::Variant(value.cast<std::string>());
    // Passes the object itself, so a face chosen in Python is not carried into the call.
    if (py::isinstance<ScriptObject>(value)) return com::Variant(value.cast<const ScriptObject&>().Target());
    // A plain datetime.date is not a datetime and ends in the TypeError below.
    if (py::isinstance(value, py::module_::import("datetime").attr("datetime"))) return com::Variant(DateFromPython(value));
    throw py::type_error("deskclient: no variant holds a " + std::string(py::str(value.get_type().attr("__name__"))));
}

}  // namespace pyclient
