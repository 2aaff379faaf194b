#pragma once
// Notifier: an event source the transport tests reach in their server process. Its one event,
// Changed(strText, bCancel), is raised inside a host's call (Notify, which returns what the sinks
// left in bCancel) or after the call has been answered (NotifyLater), as a server raises on its
// own; what the sinks raise is kept as "number|source|description" lines.

#include "com/Object.h"

#include <string>

namespace remote_test {

inline constexpr com::Guid CLSID_Notifier = com::Guid::Literal("{44444444-0000-0000-0000-000000000020}");
inline constexpr com::Guid IID_INotifier = com::Guid::Literal("{44444444-0000-0000-0000-000000000002}");

class INotifier : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = IID_INotifier;
};

class Notifier final : public com::Object<Notifier, INotifier, com::EventSourceOf<Notifier>> {
public:
    static constexpr com::Guid EventsIID = com::Guid::Literal("{44444444-0000-0000-0000-000000000003}");
    static constexpr com::EventMember kChanged{1, "Changed"};  // (strText, bCancel)

    bool Notify(std::string strText);
    void NotifyLater(std::string strText);
    std::string SinkFailures() { return m_failures; }

    static const com::DispatchTable<Notifier>& Members();

private:
    std::string m_failures;
};

}  // namespace remote_test
