/*
 * Hands out a finished list of GUID texts by zero-based index. The list is moved in at
 * construction and not altered here, so Count and the valid indexes stay the same for the object's
 * whole life.
 */
#pragma once
// The answer of a server query: node GUIDs in the order found.

#include "interfaces/GuidList.h"

#include "com/Object.h"

#include <vector>

namespace outside {

class GuidListObject final : public com::Object<GuidListObject, ox::GuidList> {
public:
    explicit GuidListObject(std::vector<std::string> guids) : m_guids(std::move(guids)) {}

    int32_t Count() override { return static_cast<int32_t>(m_guids.size()); }
    std::string Item(int32_t index) override {
        // With three GUIDs the indexes 0 to 2 are valid; -1 and 3 raise SubscriptOutOfRange.
        if (index < 0 || static_cast<std::size_t>(index) >= m_guids.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "GuidList", "item " + std::to_string(index));
        return m_guids[static_cast<std::size_t>(index)];
    }

    static const com::DispatchTable<GuidListObject>& Members() {
        static const com::DispatchTable<GuidListObject> table{
            com::Get(1, "Count", &GuidListObject::Count),
            com::Get(0, "Item", &GuidListObject::Item),
        };
        return table;
    }

private:
    std::vector<std::string> m_guids;
};

}  // namespace outside
