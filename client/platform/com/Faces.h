#pragma once
// Late binding through a named face. An object's own dispatch reaches the members of its default
// interface only; a script host that wants another interface asks for it by name or id, as it
// would with QueryInterface, and calls that interface's members on the same object:
//
//   com::CallMethod(com::FaceOf(tree, "IWidget"), "Clear");
//
// An interface offers itself here by naming its dispatch table once (FaceRegistration in the
// library that defines the table).

#include "FaceDispatch.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace com {

struct FaceInfo {
    std::string name;  // the interface's name, "IWidget"
    Guid iid;
    std::function<Ptr<Dispatch>(const Ptr<Unknown>&)> bind;  // nothing when the object lacks the face
};

class Faces {
public:
    static Faces& Instance();

    // Adds an interface; a name or id registered already keeps its first registration.
    bool Register(FaceInfo info);
    const FaceInfo* Find(std::string_view name) const;  // names compare without regard to case
    const FaceInfo* Find(const Guid& iid) const;
    std::vector<const FaceInfo*> Of(const Ptr<Unknown>& object) const;  // the faces it answers, by name

private:
    Faces() = default;

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<FaceInfo>> m_faces;
    std::unordered_map<std::string, FaceInfo*> m_byName;  // folded name
    std::unordered_map<Guid, FaceInfo*> m_byIid;
};

// The object's face as a dispatch of its own. No object fails with 424; an interface nobody
// registered, or one the object does not answer, with type mismatch (13) naming it.
Ptr<Dispatch> FaceOf(const Ptr<Unknown>& object, std::string_view interfaceName);
Ptr<Dispatch> FaceOf(const Ptr<Unknown>& object, const Guid& iid);

// Registers the interface Face, whose members are Face::FaceMembers(), under its name.
template <class Face>
struct FaceRegistration {
    explicit FaceRegistration(std::string name) {
        Faces::Instance().Register({std::move(name), Face::IID, [](const Ptr<Unknown>& object) -> Ptr<Dispatch> {
                                        Ptr<Face> face = Query<Face>(object);
                                        if (!face) return {};
                                        return Make<FaceDispatch<Face>>(std::move(face));
                                    }});
    }
};

}  // namespace com
