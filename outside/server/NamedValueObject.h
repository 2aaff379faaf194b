/*
 * Two read-only objects, each over one NamedValue, that differ in how they present its value:
 * PropertyObject gives it as Value, ContentObject as MimeType. Each holds its own pair, so it
 * stays valid after the list that made it is gone.
 */
#pragma once
// One name with its value: a node's Property (its value) or a resource's Content (its MIME type).

#include "server/NodeRecord.h"

#include "interfaces/Content.h"
#include "interfaces/Property.h"

#include "com/Object.h"

namespace outside {

class PropertyObject final : public com::Object<PropertyObject, ox::Property> {
public:
    explicit PropertyObject(NamedValue value) : m_value(std::move(value)) {}

    std::string Name() override { return m_value.name; }
    std::string Value() override { return m_value.value; }

    static const com::DispatchTable<PropertyObject>& Members() {
        // Value has id 0, automation's default member, so late-bound code can read a property
        // without naming Value.
        static const com::DispatchTable<PropertyObject> table{
            com::Get(1, "Name", &PropertyObject::Name),
            com::Get(0, "Value", &PropertyObject::Value),
        };
        return table;
    }

private:
    NamedValue m_value;
};

class ContentObject final : public com::Object<ContentObject, ox::Content> {
public:
    explicit ContentObject(NamedValue value) : m_value(std::move(value)) {}

    std::string Name() override { return m_value.name; }
    std::string MimeType() override { return m_value.value; }

    static const com::DispatchTable<ContentObject>& Members() {
        // No entry has id 0 here, so neither text serves as the default member.
        static const com::DispatchTable<ContentObject> table{
            com::Get(1, "Name", &ContentObject::Name),
            com::Get(2, "MimeType", &ContentObject::MimeType),
        };
        return table;
    }

private:
    NamedValue m_value;
};

}  // namespace outside
