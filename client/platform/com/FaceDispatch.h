#pragma once
// FaceDispatch<Face>: one face of an object seen through late binding. Calls go to the members of
// Face's dispatch table on the object, which stays alive while the view is held.

#include "Object.h"

namespace com {

template <class Face>
class FaceDispatch final : public Object<FaceDispatch<Face>> {
public:
    explicit FaceDispatch(Ptr<Face> face) : m_face(std::move(face)) {}

    DispId IdOfName(std::string_view name) const override { return Face::FaceMembers().IdOfName(name); }
    Variant Invoke(DispId id, CallKind kind, std::span<Variant> args) override {
        const Ptr<Face> keep = m_face;  // a member may release the view's last reference
        return Face::FaceMembers().Invoke(*keep, id, kind, args);
    }
    bool HasEntry(DispId id, CallKind kind) const override { return Face::FaceMembers().HasEntry(id, kind); }

private:
    ~FaceDispatch() override = default;

    Ptr<Face> m_face;
};

}  // namespace com
