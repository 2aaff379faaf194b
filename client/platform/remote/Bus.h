#pragma once
// Bus: this process on the session bus. It lends objects to other processes and holds proxies of
// theirs, sends calls and waits for their answers, and serves the calls coming in, on the one
// thread that uses it, as a single-threaded apartment does: while a call waits for its answer,
// incoming calls (a callee calling back) are served, so neither side deadlocks.
//
// Nothing is served from inside the D-Bus library's callbacks: they only queue the work, which
// runs from ProcessPending or from a waiting call, so a served call may itself call out.

#include "ExportTable.h"
#include "Marshal.h"

#include "com/Error.h"

#include <sdbus-c++/sdbus-c++.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace remote {

class RemoteObject;

class Bus {
public:
    // Connects on first use; no session bus fails with error 429.
    static Bus& Instance();

    const std::string& UniqueName() const { return m_uniqueName; }
    void Serve(const std::string& busName);  // takes the well-known name a program is started for
    bool HasServedCalls() const { return m_servedCalls > 0; }
    uint64_t ServedCalls() const { return m_servedCalls; }  // calls answered (releases are not)
    bool LendsNothing() const { return m_exports.Empty(); }
    bool Connected() const { return !m_disconnected; }  // false once the bus went away

    // Runs what is ready now (answers, incoming calls, peers leaving), without waiting.
    void ProcessPending();
    // Waits at most timeoutMs (-1: as long as the bus wants) for something to do, then does it.
    void WaitAndProcess(int timeoutMs);
    // Runs work from the serving loop after what is queued already: a server that raises an
    // event once the call causing it has been answered.
    void Post(std::function<void()> work) { Queue(std::move(work)); }
    int Fd() const;
    int PollTimeoutMs() const;  // how soon the bus wants ProcessPending again; -1 for never

    using Writer = std::function<void(sdbus::MethodCall&)>;
    // A call to destination's object service; the answer, or error 462 when the peer is gone,
    // does not answer in time or the bus refuses the call.
    sdbus::MethodReply Call(const std::string& destination, const std::string& method, const Writer& write);
    void Send(const std::string& destination, const std::string& method, const Writer& write);  // no answer

    // References in messages exchanged with peer.
    WireRef Lend(const com::Ptr<com::Unknown>& object, const std::string& peer);
    com::Ptr<com::Unknown> Take(const WireRef& ref, const std::string& peer);
    class Codec;

    ExportTable& Exports() { return m_exports; }
    void Forget(const RemoteObject& proxy);  // a proxy going away
    bool PeerGone(const std::string& peer) const { return m_gonePeers.contains(peer); }
    void CountServedCall() { ++m_servedCalls; }

private:
    Bus();
    bool Step();  // one thing ready now: a message from the bus, or a queued call
    void Poll(int timeoutMs);  // waits for the socket or the bus's own deadline (none with work queued)
    // Serves what comes in until done holds and reads no further: what is still unread waits for
    // the next step, so a call costs fewer reads than the D-Bus library's own blocking call.
    void WaitUntil(const bool& done);
    void RunQueued();  // the oldest queued call or release
    void Queue(std::function<void()> work) { m_work.push_back(std::move(work)); }
    void WatchPeers();
    void PeerLeft(const std::string& peer);
    sdbus::IProxy& ProxyFor(const std::string& destination);

    std::unique_ptr<sdbus::IConnection> m_connection;
    std::unique_ptr<sdbus::IObject> m_service;
    std::string m_uniqueName;
    std::map<std::string, std::unique_ptr<sdbus::IProxy>> m_proxies;  // by destination
    std::deque<std::function<void()>> m_work;
    ExportTable m_exports;
    std::map<std::pair<std::string, uint64_t>, RemoteObject*> m_imports;  // live proxies by owner and id
    std::set<std::string> m_gonePeers;
    uint64_t m_servedCalls = 0;
    bool m_disconnected = false;
};

// The references of the messages exchanged with one peer.
class Bus::Codec final : public ObjectCodec {
public:
    Codec(Bus& bus, std::string peer) : m_bus(bus), m_peer(std::move(peer)) {}
    WireRef Lend(const com::Ptr<com::Unknown>& object) override { return m_bus.Lend(object, m_peer); }
    com::Ptr<com::Unknown> Take(const WireRef& ref) override { return m_bus.Take(ref, m_peer); }

private:
    Bus& m_bus;
    std::string m_peer;
};

// Error 462, the classic "remote server unavailable", saying which peer and why.
com::Error Unavailable(const std::string& peer, const std::string& why);

}  // namespace remote
