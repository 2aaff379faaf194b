#pragma once
// KeepAlive: what an object holds while it calls out: raises an event, calls a binder, provider,
// display object or sink, or shows a modal dialog. A host may release the object, or call UnInit
// or Clear on it, from inside that call; the keep-alive's reference lets the object live until the
// call returns, and Still tells it afterwards whether it has what it goes on using.
//
//   void QVListview::OnDblClick() {
//       const com::KeepAlive alive(this);
//       if (!com::Hold(m_action)->DblClick(key)) return;  // the binder lives through its own call
//       if (!alive.Still(m_initialised)) return;           // the host called UnInit meanwhile
//       ...
//   }

#include "Ptr.h"

#include <utility>

namespace com {

template <class T>
class KeepAlive {
public:
    explicit KeepAlive(T* self) : m_self(self) {}
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

    // True when every reference (or flag) the object goes on using is still set after a call-out.
    template <class... Needed>
    bool Still(const Needed&... needed) const {
        return (static_cast<bool>(needed) && ...);
    }

private:
    Ptr<T> m_self;
};

// The callee of a call-out, held to the end of the full expression: Hold(m_binder)->Click(key)
// keeps the binder alive through Click even when Click makes its holder let go of it.
template <class T>
Ptr<T> Hold(const Ptr<T>& callee) {
    return callee;
}

// The handler, each of whose calls holds a reference on owner: for the handlers an object
// connects to its own controls' events, any of which may make the owner's last holder let go.
template <class T, class Handler>
auto KeepingAlive(T* owner, Handler handler) {
    return [owner, handler = std::move(handler)](auto&&... args) {
        const KeepAlive<T> alive(owner);
        return handler(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace com
