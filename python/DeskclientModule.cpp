// The Python module "deskclient": the registry and late binding for scripts.
//
//   import deskclient
//   tree = deskclient.create("Panelkit.QVTreeview")
//   tree.face("IWidget").Clear()
//   with item_select.advise("OnSelectedItemKeyChanged", print): ...
//
// Failures raise deskclient.Error, carrying number, source and description.

#include "SampleSite.h"
#include "ScriptObject.h"
#include "Subscription.h"
#include "VariantConversion.h"

#include "host/WidgetModels.h"

#include "com/Error.h"
#include "com/Registry.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

namespace py = pybind11;
using namespace pyclient;

namespace {

// Set once when the module is initialised. The reference is never released, so borrowing it stays
// valid.
PyObject* g_error = nullptr;  // deskclient.Error

// Leaves the Python exception set for the interpreter instead of throwing, and needs the
// interpreter lock. The class is called with the description, so str() of the exception shows it.
// CallableSink reads the same three attributes back when a handler lets the exception out, so
// their names must match there for an error to pass through Python unchanged.
void RaiseError(const com::Error& error) {
    py::object instance = py::reinterpret_borrow<py::object>(g_error)(error.Description());
    instance.attr("number") = error.Number();
    instance.attr("source") = error.Source();
    instance.attr("description") = error.Description();
    PyErr_SetObject(g_error, instance.ptr());
}

void BindValues(py::module_& m) {
    py::class_<NullValue>(m, "NullType").def("__repr__", [](const NullValue&) { return "deskclient.Null"; });
    py::class_<MissingValue>(m, "MissingType").def("__repr__", [](const MissingValue&) { return "deskclient.Missing"; });
    // The class must be registered before this line, since the assignment converts a C++ value to
    // its Python type. No constructor is bound, so scripts use this instance and cannot make
    // others.
    m.attr("Null") = NullValue{};
    m.attr("Missing") = MissingValue{};
    py::class_<ByRef>(m, "ByRef", "An argument passed by reference; its value is the member's new value.")
        .def(py::init<py::object>(), py::arg("value") = py::none())
        .def_readwrite("value", &ByRef::value);
}

void BindObjects(py::module_& m) {
    py::class_<ScriptMember>(m, "Member")
        .def("__call__", &ScriptMember::Call)
        .def("__repr__", [](const ScriptMember& member) { return "<deskclient.Member " + member.name + ">"; });
    // Python calls __getattr__ only when the ordinary lookup finds nothing, so face, faces and
    // advise hide members of the same name on the wrapped object when read. __setattr__ gets every
    // assignment, whatever the name. Another method bound here would hide one more name from
    // scripts.
    py::class_<ScriptObject>(m, "Object")
        .def("__getattr__", &ScriptObject::GetAttr)
        .def("__setattr__", &ScriptObject::SetAttr)
        .def("__iter__", [](const ScriptObject& object) { return py::iter(object.Items()); })
        .def("__eq__", &ScriptObject::SameObject)
        .def("__repr__", &ScriptObject::Repr)
        .def("face", &ScriptObject::Face, py::arg("interface"), "The object's face of that interface, by name.")
        .def("faces", &ScriptObject::FaceNames, "The names of the registered interfaces the object answers.")
        .def("advise", &ScriptObject::Advise, py::arg("event"), py::arg("handler"),
             "Calls handler(*arguments) on each such event until unsubscribed; its return value gives "
             "by-reference arguments their new values.");
    // In a with block the subscription ends with the block, whether it finishes or raises;
    // __exit__ returns None, so Python lets the exception go on. Calling unadvise() inside the
    // block is fine, as the second call does nothing.
    py::class_<Subscription>(m, "Subscription")
        .def_property_readonly("cookie", &Subscription::Cookie)
        .def_property_readonly("active", &Subscription::Active)
        .def("unadvise", &Subscription::Unadvise, "Unsubscribes the handler; again does nothing.")
        .def("__enter__", [](Subscription& subscription) -> Subscription& { return subscription; },
             py::return_value_policy::reference)
        .def("__exit__", [](Subscription& subscription, const py::args&) { subscription.Unadvise(); });
    // Like the other functions that return objects, this wraps the result in a ScriptObject, so a
    // script goes on with late binding. A com::Error thrown on the way reaches the script as
    // deskclient.Error.
    m.def("create", [](const std::string& progId) { return ScriptObject(com::Registry::Instance().CreateObject(progId)); },
          py::arg("progid"), "A new object of the class with that ProgID.");
    m.def("registry_file", [] { return com::Registry::Instance().RegistryFile(); });
    // Unwraps the widget to the object behind it, looks up its control there and wraps that for
    // the script again.
    m.def("tree_model", [](const ScriptObject& widget) { return ScriptObject(deskhost::TreeViewOf(widget.Target())); },
          "The tree control a tree widget shows.");
    m.def("list_model", [](const ScriptObject& widget) { return ScriptObject(deskhost::ListViewOf(widget.Target())); },
          "The list control a list widget shows.");
}

void BindSite(py::module_& m) {
    // The session, server and main_window properties build a new wrapper at each read, so compare
    // them with ==, not "is". display and wire are methods because each call makes a new object.
    py::class_<SampleSite>(m, "Site", "A content server over a site description, with a main window.")
        .def(py::init<std::filesystem::path, std::filesystem::path>(), py::arg("site"), py::arg("settings"))
        .def_property_readonly("session", [](const SampleSite& s) { return ScriptObject(s.Session()); })
        .def_property_readonly("server", [](const SampleSite& s) { return ScriptObject(s.Server()); })
        .def_property_readonly("main_window", [](const SampleSite& s) { return ScriptObject(s.MainWindow()); })
        .def_property_readonly("root", &SampleSite::Root)
        .def_property_readonly("error_dialogs", &SampleSite::ErrorDialogs,
                               "The error dialogs shown while the site was open, as (message, details).")
        .def("display", [](const SampleSite& s) { return ScriptObject(s.Display()); },
             "A display object, action binder and sort object for both widgets.")
        .def("wire", [](const SampleSite& s, const std::string& progId) { return ScriptObject(s.Wire(progId)); },
             py::arg("progid"),
             "A tree or list widget by ProgID, filled from the site's server and shown through a display object.");
}

}  // namespace

PYBIND11_MODULE(deskclient, m) {
    m.doc() = "Desk client components through the registry and late binding.";
    // Comes before the translator is registered, because RaiseError() needs the class.
    g_error = PyErr_NewException("deskclient.Error", PyExc_Exception, nullptr);
    m.attr("Error") = py::handle(g_error);
    py::register_exception_translator([](std::exception_ptr raised) {
        try {
            // Rethrowing is how the type is found. Only com::Error is caught here; any other
            // exception leaves the translator, and pybind11 offers it to the next one.
            if (raised) std::rethrow_exception(raised);
        } catch (const com::Error& error) {
            RaiseError(error);
        }
    });
    BindValues(m);
    BindObjects(m);
    BindSite(m);
}
