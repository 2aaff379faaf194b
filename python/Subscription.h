#pragma once
// Subscription: a Python callable subscribed to an object's event, as advise returns it.
// unadvise() unsubscribes (once; again it does nothing), and so does leaving a `with` block. It
// holds the object, so the object stays while it can still be unsubscribed from.

#include "ScriptObject.h"

namespace pyclient {

class Subscription {
public:
    Subscription(ScriptObject source, int32_t cookie) : m_source(std::move(source)), m_cookie(cookie) {}

    int32_t Cookie() const { return m_cookie; }
    bool Active() const { return m_active; }
    void Unadvise();

private:
    ScriptObject m_source;
    int32_t m_cookie;
    bool m_active = true;
};

}  // namespace pyclient
