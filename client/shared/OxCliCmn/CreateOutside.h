#pragma once
// Creates one of the outside helper classes (ServerUtility, DbEvent, NodeList, ...) by its class
// id and returns its face T; an object without that face fails with type mismatch.

#include "com/Registry.h"

#include <string>

namespace OxCliCmn {

template <class T>
com::Ptr<T> CreateOutside(const com::Guid& classId) {
    com::Ptr<T> face = com::Query<T>(com::Registry::Instance().CreateObject(classId));
    if (!face) throw com::Error::Runtime(com::err::TypeMismatch, "OxCliCmn", classId.ToString());
    return face;
}

}  // namespace OxCliCmn
