#pragma once
// A user or group account.

#include "com/Dispatch.h"

#include <string>

namespace ox {

class UserNode : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB854-4A50-11D1-9945-00A024E64816}");

    virtual std::string Guid() = 0;
    virtual std::string AccountPath() = 0;  // "WinNT://DOMAIN/name" or an LDAP path
    virtual bool IsGroup() = 0;

protected:
    ~UserNode() override = default;
};

}  // namespace ox
