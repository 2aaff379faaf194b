#pragma once
// ScriptObject: a component object as Python sees it, through late binding only. Attributes are
// the members of its default interface (or of the face it was asked for): a method reads as a
// callable, a property as its value, an indexed property as a callable that reads it; assigning
// lets a value or sets an object. An object with Count and Item iterates over its items; an
// object that raises events takes Python callables as handlers.

#include "com/Dispatch.h"

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace pyclient {

class Subscription;

// An argument passed by reference: the member's new value is written back into `value` and
// returned with the result.
struct ByRef {
    pybind11::object value;
};

class ScriptObject {
public:
    explicit ScriptObject(com::Ptr<com::Unknown> target, com::Ptr<com::Dispatch> face = {}, std::string faceName = {});

    const com::Ptr<com::Unknown>& Target() const { return m_target; }  // the object itself, whichever face

    pybind11::object GetAttr(const std::string& name) const;
    void SetAttr(const std::string& name, const pybind11::handle& value) const;
    // Arguments are converted to variants; with any ByRef among them the result is the tuple of
    // the member's result and the ByRef arguments' new values, in order.
    pybind11::object Invoke(com::DispId id, com::CallKind kind, const pybind11::args& args) const;

    ScriptObject Face(const std::string& interfaceName) const;  // as com::FaceOf
    std::vector<std::string> FaceNames() const;                 // the registered faces it answers
    pybind11::list Items() const;                               // Item(1) .. Item(Count)
    // Subscribes the callable to the event of that name (see CallableSink); an object that raises
    // no events fails with 438.
    Subscription Advise(const std::string& eventName, pybind11::object handler) const;
    bool SameObject(const ScriptObject& other) const { return m_target.SameObject(other.m_target); }
    std::string Repr() const;

private:
    com::Ptr<com::Dispatch> Dispatch() const;  // the face, or the object's own; 438 without one

    com::Ptr<com::Unknown> m_target;
    com::Ptr<com::Dispatch> m_face;
    std::string m_faceName;
};

// A member read as an attribute and called later: obj.Clear, obj.Item.
struct ScriptMember {
    ScriptObject object;
    com::DispId id;
    com::CallKind kind;
    std::string name;

    pybind11::object Call(const pybind11::args& args) const { return object.Invoke(id, kind, args); }
};

}  // namespace pyclient
