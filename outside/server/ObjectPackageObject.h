#pragma once
// An object package read from a ".qop" file (JSON), whole, when it is opened:
//
//   { "pages": [ entry ], "postings": [...], "resources": [...], "templates": [...],
//     "userRights": [...], "users": [ { "guid", "accountPath", "isGroup" } ] }
//   entry: { "guid", "name", "kind" (a name of the kind table), "children": [ entry ] }

#include "interfaces/ObjectPackage.h"

#include "com/Object.h"

namespace outside {

class ObjectPackageObject final : public com::Object<ObjectPackageObject, ox::ObjectPackage> {
public:
    ObjectPackageObject(com::Ptr<ox::PackageContents> contents, com::Ptr<ox::PackageUserData> userData)
        : m_contents(std::move(contents)), m_userData(std::move(userData)) {}

    com::Ptr<ox::PackageContents> Contents() override { return m_contents; }
    com::Ptr<ox::PackageUserData> UserData() override { return m_userData; }

    static const com::DispatchTable<ObjectPackageObject>& Members() {
        static const com::DispatchTable<ObjectPackageObject> table{
            com::Get(1, "Contents", &ObjectPackageObject::Contents),
            com::Get(2, "UserData", &ObjectPackageObject::UserData),
        };
        return table;
    }

private:
    com::Ptr<ox::PackageContents> m_contents;
    com::Ptr<ox::PackageUserData> m_userData;
};

}  // namespace outside
