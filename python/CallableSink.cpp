#include "CallableSink.h"

#include "VariantConversion.h"

#include "com/Error.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace py = pybind11;

namespace pyclient {

namespace {
constexpr com::DispId kEventId = 1;
constexpr char kSource[] = "deskclient";

// The Python exception as the error a component reports: a deskclient.Error as it was raised,
// anything else as an unexpected error named by its type.
com::Error ErrorOf(const py::error_already_set& raised) {
    const py::object value = raised.value();
    if (raised.matches(py::module_::import("deskclient").attr("Error")) && py::hasattr(value, "number"))
        return com::Error(value.attr("number").cast<int32_t>(), value.attr("source").cast<std::string>(),
                          value.attr("description").cast<std::string>());
    const std::string type = py::str(raised.type().attr("__name__"));
    return com::Error(com::err::InternalError, kSource, type + ": " + std::string(py::str(value)));
}
}  // namespace

CallableSink::CallableSink(std::string eventName, py::object handler)
    : m_eventName(std::move(eventName)), m_handler(std::move(handler)) {}

// The object may go after the interpreter has stopped (a reference held by a process-wide
// registry): then the callable cannot be released any more and is left alone.
CallableSink::~CallableSink() {
    if (!Py_IsInitialized()) {
        m_handler.release();
        return;
    }
    py::gil_scoped_acquire gil;
    m_handler = py::object();
}

com::DispId CallableSink::IdOfName(std::string_view name) const {
    const auto folded = [](unsigned char c) { return std::tolower(c); };
    if (std::ranges::equal(name, m_eventName, {}, folded, folded)) return kEventId;
    throw com::Error::Runtime(com::err::NotSupported, {}, "'" + std::string(name) + "'");
}

com::Variant CallableSink::Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) {
    if (id != kEventId || kind != com::CallKind::Method) throw com::Error::Runtime(com::err::NotSupported);
    py::gil_scoped_acquire gil;
    try {
        py::tuple values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) values[i] = ToPython(args[i]);
        WriteBack(m_handler(*values), args);
    } catch (const py::error_already_set& raised) {
        throw ErrorOf(raised);
    } catch (const py::type_error& wrong) {
        throw com::Error::Runtime(com::err::TypeMismatch, kSource, wrong.what());
    }
    return {};
}

void CallableSink::WriteBack(const py::object& result, std::span<com::Variant> args) const {
    if (result.is_none()) return;
    const py::tuple values = py::isinstance<py::tuple>(result) ? result.cast<py::tuple>() : py::make_tuple(result);
    if (values.size() > args.size())
        throw com::Error::Runtime(com::err::WrongArgumentCount, kSource,
                                  "the handler of " + m_eventName + " returned " + std::to_string(values.size()) +
                                      " values for " + std::to_string(args.size()) + " arguments");
    std::vector<com::Variant> written(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].is_none()) written[i] = FromPython(values[i]);  // all converted before any is written
    std::ranges::copy(written, args.begin());
}

}  // namespace pyclient
