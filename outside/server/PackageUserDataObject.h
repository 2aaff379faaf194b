/*
 * Holds the user list that PackageReader::Build makes from the "users" member and hands out that
 * same list at each call. The dispatch table offers the getter to late-bound callers as member 1.
 */
#pragma once
// The user data of a package.

#include "interfaces/PackageUserData.h"

#include "com/Object.h"

namespace outside {

class PackageUserDataObject final : public com::Object<PackageUserDataObject, ox::PackageUserData> {
public:
    explicit PackageUserDataObject(com::Ptr<ox::UserNodeList> users) : m_users(std::move(users)) {}

    com::Ptr<ox::UserNodeList> Users() override { return m_users; }

    static const com::DispatchTable<PackageUserDataObject>& Members() {
        static const com::DispatchTable<PackageUserDataObject> table{
            com::Get(1, "Users", &PackageUserDataObject::Users)};
        return table;
    }

private:
    com::Ptr<ox::UserNodeList> m_users;
};

}  // namespace outside
