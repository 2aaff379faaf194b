/*
 * Checks object identity and lifetime for a class with several interfaces. Querying one interface
 * from another must give the same object and add a reference, an interface the class lacks gives
 * null, and the object is destroyed when the last pointer goes, whichever interface that pointer
 * is for.
 */
#include "com/Object.h"

#include <gtest/gtest.h>

namespace {
class IFront : public virtual com::Unknown {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{11111111-0000-0000-0000-000000000001}");
    virtual int Front() = 0;
};
class IBack : public virtual com::Unknown {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{11111111-0000-0000-0000-000000000002}");
    virtual int Back() = 0;
};
// TwoFaced lists this interface and not IBack. BaseFace is what names IBack as a further face that
// a query can find.
class IBackMore : public IBack {
public:
    using BaseFace = IBack;
    static constexpr com::Guid IID = com::Guid::Literal("{11111111-0000-0000-0000-000000000003}");
};
class INever : public virtual com::Unknown {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{11111111-0000-0000-0000-000000000009}");
};

class TwoFaced final : public com::Object<TwoFaced, IFront, IBackMore> {
public:
    explicit TwoFaced(bool* destroyed) : m_destroyed(destroyed) {}
    // Writes through the caller's pointer, so the flag must outlive the object.
    ~TwoFaced() override { *m_destroyed = true; }
    int Front() override { return 1; }
    int Back() override { return 2; }

private:
    bool* m_destroyed;
};
}  // namespace

TEST(Unknown, each_face_is_the_same_object_and_the_last_release_destroys_it) {
    // The count covers the whole process, so the test compares it with this starting value and not
    // with zero.
    const int64_t before = com::Unknown::LiveObjects();
    bool destroyed = false;
    {
        com::Ptr<IFront> front = com::Make<TwoFaced>(&destroyed);
        EXPECT_EQ(com::Unknown::LiveObjects(), before + 1);
        com::Ptr<IBack> back = com::Query<IBack>(front);  // through the face's base
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Back(), 2);
        EXPECT_TRUE(back.SameObject(front));
        EXPECT_TRUE(com::Query<com::Unknown>(back).SameObject(com::Query<com::Unknown>(front)));
        // The pointers queried in the lines above were temporaries and have given their references
        // back.
        EXPECT_EQ(front->RefCount(), 2u);  // front and back
        EXPECT_FALSE(com::Query<INever>(front));
        // Leaves back as the only owner, so the object lives until the block ends.
        front.Reset();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}
