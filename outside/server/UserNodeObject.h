/*
 * Holds one account's GUID, path and group mark as plain values for COM callers; they are set at
 * construction and can only be read, so the object needs no store behind it.
 */
#pragma once
// A user or group account, on the server or in a package.

#include "interfaces/UserNode.h"

#include "com/Object.h"

namespace outside {

class UserNodeObject final : public com::Object<UserNodeObject, ox::UserNode> {
public:
    UserNodeObject(std::string guid, std::string accountPath, bool isGroup)
        : m_guid(std::move(guid)), m_accountPath(std::move(accountPath)), m_isGroup(isGroup) {}

    std::string Guid() override { return m_guid; }
    std::string AccountPath() override { return m_accountPath; }
    bool IsGroup() override { return m_isGroup; }

    // The table is built on the first call and shared by all instances; callers bound to an id
    // depend on these numbers staying as they are.
    static const com::DispatchTable<UserNodeObject>& Members() {
        static const com::DispatchTable<UserNodeObject> table{
            com::Get(1, "Guid", &UserNodeObject::Guid),
            com::Get(2, "AccountPath", &UserNodeObject::AccountPath),
            com::Get(3, "IsGroup", &UserNodeObject::IsGroup),
        };
        return table;
    }

private:
    std::string m_guid;
    std::string m_accountPath;
    bool m_isGroup;
};

}  // namespace outside
