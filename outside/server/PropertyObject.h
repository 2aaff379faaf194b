/*
 * Wraps one name and value pair as an object that owns its strings, so it does not depend on the
 * list it came from. Nothing here changes the pair after construction.
 */
#pragma once
// One named property of a node.

#include "server/NodeRecord.h"

#include "interfaces/Property.h"

#include "com/Object.h"

namespace outside {

class PropertyObject final : public com::Object<PropertyObject, ox::Property> {
public:
    explicit PropertyObject(NamedValue value) : m_value(std::move(value)) {}

    std::string Name() override { return m_value.name; }
    std::string Value() override { return m_value.value; }

    static const com::DispatchTable<PropertyObject>& Members() {
        // Value has id 0, COM's default member, so it is what a property yields when no member is
        // named.
        static const com::DispatchTable<PropertyObject> table{
            com::Get(1, "Name", &PropertyObject::Name),
            com::Get(0, "Value", &PropertyObject::Value),
        };
        return table;
    }

private:
    NamedValue m_value;
};

}  // namespace outside
