/*
 * Turns Python attribute access, calls, iteration and event handlers into late-bound calls on a
 * component object. A member name is first resolved to an id, then invoked through the chosen face
 * or the object's own dispatch, with arguments and results going through FromPython and ToPython.
 * What is made here for later use, a ScriptMember or a Subscription, carries its own copy of the
 * ScriptObject, so it stays usable after the Python variable is gone.
 */
#include "ScriptObject.h"

#include "CallableSink.h"
#include "Subscription.h"
#include "VariantConversion.h"

#include "com/Error.h"
#include "com/EventSource.h"
#include "com/Faces.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace pyclient {

ScriptObject::ScriptObject(com::Ptr<com::Unknown> target, com::Ptr<com::Dispatch> face, std::string faceName)
    : m_target(std::move(target)), m_face(std::move(face)), m_faceName(std::move(faceName)) {}

com::Ptr<com::Dispatch> ScriptObject::Dispatch() const {
    if (m_face) return m_face;
    com::Ptr<com::Dispatch> own = com::Query<com::Dispatch>(m_target);
    if (!own) throw com::Error::Runtime(com::err::NotSupported);
    return own;
}

py::object ScriptObject::GetAttr(const std::string& name) const {
    const com::Ptr<com::Dispatch> dispatch = Dispatch();
    const com::DispId id = dispatch->IdOfName(name);
    // A method is handed out uncalled, bound to its id; a property is read at once below.
    if (dispatch->HasEntry(id, com::CallKind::Method)) return py::cast(ScriptMember{*this, id, com::CallKind::Method, name});
    try {
        return ToPython(dispatch->Invoke(id, com::CallKind::Get, {}));
    } catch (const com::Error& error) {
        // A property that needs an index is read by calling it: obj.Item(1).
        if (error.Number() != com::err::ArgumentNotOptional) throw;
        return py::cast(ScriptMember{*this, id, com::CallKind::Get, name});
    }
}

void ScriptObject::SetAttr(const std::string& name, const py::handle& value) const {
    const com::Ptr<com::Dispatch> dispatch = Dispatch();
    com::Variant args[] = {FromPython(value)};
    // An object value is assigned with Set, anything else with Let; None becomes an Empty variant
    // and so goes through Let.
    dispatch->Invoke(dispatch->IdOfName(name), args[0].IsObject() ? com::CallKind::Set : com::CallKind::Let, args);
}

py::object ScriptObject::Invoke(com::DispId id, com::CallKind kind, const py::args& args) const {
    std::vector<com::Variant> values;
    // Runs parallel to the arguments, null where one is not a ByRef; the pointers stay valid
    // because args holds the Python objects.
    std::vector<ByRef*> references(args.size(), nullptr);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (py::isinstance<ByRef>(args[i])) {
            references[i] = &args[i].cast<ByRef&>();
            values.push_back(FromPython(references[i]->value));
        } else {
            values.push_back(FromPython(args[i]));
        }
    }
    py::object result = ToPython(Dispatch()->Invoke(id, kind, values));
    py::list written;
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (!references[i]) continue;
        // The call may have changed values in place; this runs only when it succeeded, so a failed
        // call leaves each ByRef as it was. With a result r and one new value v, Python gets (r,
        // v).
        references[i]->value = ToPython(values[i]);
        written.append(references[i]->value);
    }
    if (written.empty()) return result;
    written.insert(0, result);
    return py::tuple(written);
}

ScriptObject ScriptObject::Face(const std::string& interfaceName) const {
    return ScriptObject(m_target, com::FaceOf(m_target, interfaceName), interfaceName);
}

std::vector<std::string> ScriptObject::FaceNames() const {
    std::vector<std::string> names;
    for (const com::FaceInfo* face : com::Faces::Instance().Of(m_target)) names.push_back(face->name);
    return names;
}

py::list ScriptObject::Items() const {
    const com::Ptr<com::Dispatch> dispatch = Dispatch();
    // Read once, before the loop; positions run from 1, so a Count of 3 asks for items 1, 2 and 3,
    // and 0 gives an empty list.
    const int32_t count = dispatch->Invoke(dispatch->IdOfName("Count"), com::CallKind::Get, {}).ToLong();
    const com::DispId item = dispatch->IdOfName("Item");
    py::list items;
    for (int32_t i = 1; i <= count; ++i) {
        com::Variant index[] = {com::Variant(i)};
        items.append(ToPython(dispatch->Invoke(item, com::CallKind::Get, index)));
    }
    return items;
}

Subscription ScriptObject::Advise(const std::string& eventName, py::object handler) const {
    // Checked here, so a wrong handler fails at subscribing rather than when the event is raised.
    if (!PyCallable_Check(handler.ptr())) throw py::type_error("deskclient: the handler of " + eventName + " is not callable");
    const com::Ptr<com::EventSource> source = com::Query<com::EventSource>(m_target);
    if (!source) throw com::Error::Runtime(com::err::NotSupported, "deskclient", "the object raises no events");
    const auto sink = com::Make<CallableSink>(eventName, std::move(handler));
    return Subscription(*this, com::Advise(m_target, source->EventsInterface(), sink));
}

std::string ScriptObject::Repr() const {
    return m_faceName.empty() ? "<deskclient.Object>" : "<deskclient.Object face " + m_faceName + ">";
}

}  // namespace pyclient
