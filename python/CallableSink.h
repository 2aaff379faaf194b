#pragma once
// CallableSink: a Python callable subscribed to one event of an object. The object calls the sink
// late-bound by the event's name; the callable gets the event's arguments as Python values, and
// what it returns gives by-reference arguments their new values: None writes nothing, a tuple
// writes the first arguments in order (None in it leaves one as it is), any other value the first
// argument. A Python exception raised inside becomes the com::Error the object reports as it
// reports any failing sink; a deskclient.Error keeps its number, source and description.
//
// The sink holds the callable while it is subscribed, so the callable lives while the object can
// call it and goes when the object lets the sink go (unsubscribed, or the object released).

#include "com/Object.h"

#include <pybind11/pybind11.h>

#include <string>

namespace pyclient {

class CallableSink final : public com::Object<CallableSink> {
public:
    CallableSink(std::string eventName, pybind11::object handler);

    com::DispId IdOfName(std::string_view name) const override;  // the event's name, else 438
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override;

private:
    ~CallableSink() override;
    void WriteBack(const pybind11::object& result, std::span<com::Variant> args) const;

    std::string m_eventName;
    pybind11::object m_handler;
};

}  // namespace pyclient
