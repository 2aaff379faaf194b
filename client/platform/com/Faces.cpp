/*
 * Keeps a process-wide registry of interfaces, found by folded name or by id, and binds an object
 * to one of them as a separate dispatch. FaceOf looks the interface up, then Bind checks the
 * object and creates the face. A mutex guards the registry's containers, and entries are not
 * removed, so the pointers handed out stay valid after the lock is released.
 */
#include "Faces.h"

#include "Error.h"
#include "TextFold.h"

#include <algorithm>

namespace com {

namespace {
const char* const kSource = "Faces";

// A null info means that the lookup failed, and asked is then the only name available for the
// message. An empty result from bind means that the object lacks the interface.
Ptr<Dispatch> Bind(const Ptr<Unknown>& object, const FaceInfo* info, const std::string& asked) {
    if (!object) throw Error::Runtime(err::ObjectRequired, kSource);
    if (!info) throw Error::Runtime(err::TypeMismatch, kSource, "no interface '" + asked + "'");
    Ptr<Dispatch> face = info->bind(object);
    if (!face) throw Error::Runtime(err::TypeMismatch, kSource, "the object does not answer '" + info->name + "'");
    return face;
}
}  // namespace

Faces& Faces::Instance() {
    static Faces* faces = new Faces();  // lives until exit: libraries register late
    return *faces;
}

bool Faces::Register(FaceInfo info) {
    std::lock_guard lock(m_mutex);
    const std::string folded = FoldCase(info.name);
    // Both keys are checked before anything is inserted, so a refused registration leaves neither
    // map changed.
    if (m_byName.contains(folded) || m_byIid.contains(info.iid)) return false;
    // Each entry has its own allocation, so growth of m_faces doesn't move what the maps and
    // callers point to.
    auto owned = std::make_unique<FaceInfo>(std::move(info));
    m_byName.emplace(folded, owned.get());
    m_byIid.emplace(owned->iid, owned.get());
    m_faces.push_back(std::move(owned));
    return true;
}

const FaceInfo* Faces::Find(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_byName.find(FoldCase(name));
    return found == m_byName.end() ? nullptr : found->second;
}

const FaceInfo* Faces::Find(const Guid& iid) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_byIid.find(iid);
    return found == m_byIid.end() ? nullptr : found->second;
}

std::vector<const FaceInfo*> Faces::Of(const Ptr<Unknown>& object) const {
    std::vector<const FaceInfo*> answered;
    if (!object) return answered;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& info : m_faces)
            if (object->Supports(info->iid)) answered.push_back(info.get());
    }
    // Sorting needs no lock, as it touches only the local list. Unlike lookup, this order is
    // case-sensitive.
    std::sort(answered.begin(), answered.end(), [](const FaceInfo* a, const FaceInfo* b) { return a->name < b->name; });
    return answered;
}

Ptr<Dispatch> FaceOf(const Ptr<Unknown>& object, std::string_view interfaceName) {
    return Bind(object, Faces::Instance().Find(interfaceName), std::string(interfaceName));
}

Ptr<Dispatch> FaceOf(const Ptr<Unknown>& object, const Guid& iid) {
    return Bind(object, Faces::Instance().Find(iid), iid.ToString());
}

}  // namespace com
