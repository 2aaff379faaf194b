/*
 * Wraps a single NamedValue as a read-only object, with the pair's value served as the MIME type.
 * The pair is moved in at construction and held as a member, so the object does not refer back to
 * the list that made it.
 */
#pragma once
// One content entry of a resource: its name and its MIME type.

#include "server/NodeRecord.h"

#include "interfaces/Content.h"

#include "com/Object.h"

namespace outside {

class ContentObject final : public com::Object<ContentObject, ox::Content> {
public:
    explicit ContentObject(NamedValue value) : m_value(std::move(value)) {}

    std::string Name() override { return m_value.name; }
    std::string MimeType() override { return m_value.value; }

    static const com::DispatchTable<ContentObject>& Members() {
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
