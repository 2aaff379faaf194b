/*
 * Serves a fixed list of user accounts to COM callers by index; the list is handed over at
 * construction and no method changes it afterwards.
 */
#pragma once
// The users and groups a package carries.

#include "interfaces/UserNodeList.h"

#include "com/Object.h"

#include <vector>

namespace outside {

class UserNodeListObject final : public com::Object<UserNodeListObject, ox::UserNodeList> {
public:
    explicit UserNodeListObject(std::vector<com::Ptr<ox::UserNode>> users) : m_users(std::move(users)) {}

    int32_t Count() override { return static_cast<int32_t>(m_users.size()); }
    // Indexes run from 0 to Count() - 1. The negative test comes first, since a negative index
    // cast to size_t would turn into a huge number.
    com::Ptr<ox::UserNode> Item(int32_t index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= m_users.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "UserNodeList", "item " + std::to_string(index));
        return m_users[static_cast<std::size_t>(index)];
    }

    // Id 0 makes Item the default member in COM.
    static const com::DispatchTable<UserNodeListObject>& Members() {
        static const com::DispatchTable<UserNodeListObject> table{
            com::Get(1, "Count", &UserNodeListObject::Count),
            com::Get(0, "Item", &UserNodeListObject::Item),
        };
        return table;
    }

private:
    std::vector<com::Ptr<ox::UserNode>> m_users;
};

}  // namespace outside
