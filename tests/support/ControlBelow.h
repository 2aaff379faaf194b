#pragma once
// The control of a kind and name below a control (a form's, a user control's), as a test acting
// as the person finds what to click or type into; nothing when there is none.

#include "controls/Control.h"

#include <string_view>

namespace test {

template <class T>
com::Ptr<T> Below(const com::Ptr<controls::Control>& control, std::string_view name) {
    for (const auto& child : control->Children()) {
        if (auto* found = dynamic_cast<T*>(child.Get()); found && child->Name() == name) return com::Ptr<T>(found);
        if (auto deeper = Below<T>(child, name)) return deeper;
    }
    return {};
}

}  // namespace test
