#include "Bus.h"

#include "ObjectService.h"
#include "Protocol.h"
#include "RemoteFace.h"
#include "RemoteObject.h"

#include "com/Error.h"

#include <poll.h>

namespace remote {

namespace {
constexpr int32_t kRemoteServerUnavailable = 462;
constexpr const char* kSource = "DeskRemote";
constexpr const char* kPeerWatch =
    "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged'";

// What a reference names: the proxy behind a face of a remote object, or the object itself.
com::Ptr<com::Unknown> Target(const com::Ptr<com::Unknown>& object) {
    if (const auto* face = dynamic_cast<const RemoteFace*>(object.Get())) return face->Remote();
    return object;
}
}  // namespace

com::Error Unavailable(const std::string& peer, const std::string& why) {
    return com::Error(kRemoteServerUnavailable, kSource,
                      "The remote server machine does not exist or is unavailable (" + peer + ": " + why + ")");
}

Bus& Bus::Instance() {
    static Bus* bus = new Bus();  // lives until exit: proxies may be released during exit
    return *bus;
}

Bus::Bus() {
    try {
        m_connection = sdbus::createSessionBusConnection();
    } catch (const sdbus::Error& error) {
        throw com::Error::Runtime(com::err::CannotCreateObject, kSource, "no session bus: " + error.getMessage());
    }
    m_uniqueName = m_connection->getUniqueName();
    m_service = sdbus::createObject(*m_connection, kObjectPath);
    RegisterObjectService(*m_service, [this](sdbus::MethodCall call) {
        Queue([this, call]() mutable { ServeCall(*this, call); });
    });
    m_service->finishRegistration();
    WatchPeers();
}

void Bus::Serve(const std::string& busName) { m_connection->requestName(busName); }

void Bus::WatchPeers() {
    m_connection->addMatch(kPeerWatch, [this](sdbus::Message& message) {
        std::string name, oldOwner, newOwner;
        message >> name >> oldOwner >> newOwner;
        if (newOwner.empty() && name == oldOwner) Queue([this, name] { PeerLeft(name); });
    }, sdbus::floating_slot);
}

void Bus::PeerLeft(const std::string& peer) {
    m_gonePeers.insert(peer);
    // The objects go here, outside the table: their destructors may call out.
    const std::vector<com::Ptr<com::Unknown>> released = m_exports.ReleaseBorrower(peer);
}

bool Bus::Step() {
    if (m_disconnected) return false;
    if (!m_work.empty()) {  // a call read is served at once: its caller is waiting
        RunQueued();
        return true;
    }
    try {
        return m_connection->processPendingRequest();
    } catch (const sdbus::Error&) {
        m_disconnected = true;  // the bus itself is gone: nothing more comes in
        return false;
    }
}

void Bus::ProcessPending() {
    while (Step()) {
    }
}

void Bus::WaitAndProcess(int timeoutMs) {
    if (Step() || m_disconnected) return ProcessPending();
    Poll(timeoutMs);
    ProcessPending();
}

void Bus::Poll(int timeoutMs) {
    const sdbus::IConnection::PollData poll = m_connection->getEventLoopPollData();
    const int busTimeout = m_work.empty() ? poll.getPollTimeout() : 0;
    pollfd fd{poll.fd, static_cast<short>(poll.events), 0};
    ::poll(&fd, 1, busTimeout < 0 ? timeoutMs : (timeoutMs < 0 ? busTimeout : std::min(busTimeout, timeoutMs)));
}

void Bus::WaitUntil(const bool& done) {
    // Polling first is safe: sd-bus reads no further than the message it reads, and its deadline
    // is now while it holds messages read already (as in its own blocking call, which reads once
    // more before it waits).
    while (!done && !m_disconnected) {
        Poll(-1);
        while (!done && Step()) {
        }
    }
    // What came in before the answer is served before the caller goes on (a release, a call).
    while (!m_work.empty()) RunQueued();
}

void Bus::RunQueued() {
    const std::function<void()> work = std::move(m_work.front());
    m_work.pop_front();
    work();
}

int Bus::Fd() const { return m_connection->getEventLoopPollData().fd; }

int Bus::PollTimeoutMs() const {
    if (!m_work.empty()) return 0;
    if (m_disconnected) return -1;  // a closed connection has no poll data to give
    return m_connection->getEventLoopPollData().getPollTimeout();
}

sdbus::IProxy& Bus::ProxyFor(const std::string& destination) {
    std::unique_ptr<sdbus::IProxy>& proxy = m_proxies[destination];
    if (!proxy) proxy = sdbus::createProxy(*m_connection, destination, kObjectPath);
    return *proxy;
}

sdbus::MethodReply Bus::Call(const std::string& destination, const std::string& method, const Writer& write) {
    if (PeerGone(destination)) throw Unavailable(destination, "it has left the bus");
    struct Answer {
        bool done = false;
        std::optional<sdbus::MethodReply> reply;
        std::optional<sdbus::Error> error;
    };
    const auto answer = std::make_shared<Answer>();
    try {
        sdbus::IProxy& proxy = ProxyFor(destination);
        sdbus::MethodCall call = proxy.createMethodCall(kInterface, method);
        write(call);
        proxy.callMethod(call, [answer](sdbus::MethodReply& reply, const sdbus::Error* error) {
            if (error) answer->error = *error;
            else answer->reply = reply;
            answer->done = true;
        }, kCallTimeout);
        WaitUntil(answer->done);
    } catch (const sdbus::Error& error) {
        throw Unavailable(destination, error.getMessage());
    }
    if (answer->error) throw Unavailable(destination, answer->error->getMessage());
    if (!answer->done) throw Unavailable(destination, "the session bus went away");
    return *answer->reply;
}

void Bus::Send(const std::string& destination, const std::string& method, const Writer& write) {
    if (PeerGone(destination)) return;
    try {
        sdbus::IProxy& proxy = ProxyFor(destination);
        sdbus::MethodCall call = proxy.createMethodCall(kInterface, method);
        write(call);
        call.dontExpectReply();
        proxy.callMethod(call);
    } catch (const sdbus::Error&) {
        // A peer that cannot be told has nothing left to be told about.
    }
}

WireRef Bus::Lend(const com::Ptr<com::Unknown>& object, const std::string& peer) {
    const com::Ptr<com::Unknown> target = Target(object);
    if (!target) return WireRef(std::string(), uint64_t{0});
    if (const auto* proxy = dynamic_cast<const RemoteObject*>(target.Get())) {
        if (proxy->Owner() != peer)
            throw com::Error::Runtime(com::err::InvalidArgument, kSource, "an object of a third process cannot be passed on");
        return WireRef(proxy->Owner(), proxy->Id());  // it goes home
    }
    return WireRef(m_uniqueName, m_exports.Lend(target, peer));
}

com::Ptr<com::Unknown> Bus::Take(const WireRef& ref, const std::string& peer) {
    const std::string& owner = std::get<0>(ref);
    const uint64_t id = std::get<1>(ref);
    if (owner.empty()) return {};
    if (owner == m_uniqueName) {  // one of ours, home again: the original object
        com::Ptr<com::Unknown> original = m_exports.FindLent(id);
        if (!original) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "no object " + std::to_string(id) + " is lent");
        return original;
    }
    if (owner != peer)
        throw com::Error::Runtime(com::err::InvalidArgument, kSource, "an object of a third process cannot be taken");
    if (const auto known = m_imports.find(std::pair(owner, id)); known != m_imports.end()) {
        known->second->AddReference();  // each time it is lent, its owner counted one more
        return com::Ptr<com::Unknown>(known->second);
    }
    com::Ptr<RemoteObject> proxy = com::Make<RemoteObject>(owner, id);
    m_imports[std::pair(owner, id)] = proxy.Get();
    return proxy;
}

void Bus::Forget(const RemoteObject& proxy) { m_imports.erase(std::pair(proxy.Owner(), proxy.Id())); }

}  // namespace remote
