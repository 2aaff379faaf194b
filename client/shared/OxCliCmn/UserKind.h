#pragma once
// The kind text of a user or group entry: "NT group", "NT user", "LDAP mgroup", "LDAP member",
// or "<Unknown>" when the entry cannot be read.

#include "interfaces/UserNode.h"

#include <string>

namespace OxCliCmn {

std::string UserKindText(const com::Ptr<ox::UserNode>& entry);

}  // namespace OxCliCmn
