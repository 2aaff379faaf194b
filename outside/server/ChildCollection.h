#pragma once
// The children of one node, in server order, seen through the type filter. The list is read from
// the database on first use and again after the node was marked stale; the filter stays.

#include "server/ChildList.h"

#include "interfaces/NodeCollection.h"

#include "com/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outside {

class ServerStore;

class ChildCollection final : public com::Object<ChildCollection, ox::NodeCollection> {
public:
    ChildCollection(std::shared_ptr<ServerStore> store, std::string parent);

    int32_t TypeFilter() override;
    void SetTypeFilter(int32_t mask) override;
    int32_t Count() override;
    std::string ItemGuid(int32_t index) override;

    void MarkStale();

    static const com::DispatchTable<ChildCollection>& Members();

private:
    const std::vector<std::string_view>& Visible();

    std::shared_ptr<ServerStore> m_store;
    std::string m_parent;
    int32_t m_filter = 0;
    std::optional<ChildList> m_all;
    std::optional<std::vector<std::string_view>> m_visible;  // the GUIDs of m_all after the filter
    bool m_readAhead = false;  // the children's rows were read ahead since the list was read
};

}  // namespace outside
