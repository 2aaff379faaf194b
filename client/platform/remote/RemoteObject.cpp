/*
 * Turns calls on the proxy into messages to the owner's bus name, each led by the object's id
 * there. Invoke and InvokeByName supply only the leading fields and share Call, which encodes the
 * arguments and decodes the answer. Dispatch ids and supported faces are remembered in the proxy,
 * so asking again costs no message.
 */
#include "RemoteObject.h"

#include "Bus.h"
#include "Protocol.h"
#include "RemoteFace.h"

#include "com/Error.h"

namespace remote {

RemoteObject::~RemoteObject() {
    Bus& bus = Bus::Instance();
    bus.Forget(*this);
    // m_references starts at 1 and grows with AddReference, so an object lent three times is given
    // back by a single Release with count 3.
    bus.Send(m_owner, "Release", [this](sdbus::MethodCall& call) { call << m_id << m_references; });
}

bool RemoteObject::Supports(const com::Guid& iid) const {
    if (iid == com::IID_IUnknown || iid == com::IID_IDispatch) return true;
    // A remembered "no" counts as an answer too, so the test is whether the entry exists, not
    // whether it is true.
    if (const auto known = m_faces.find(iid); known != m_faces.end()) return known->second;
    bool answers = false;
    try {
        sdbus::MethodReply reply = Bus::Instance().Call(m_owner, "Supports", [&](sdbus::MethodCall& call) {
            call << m_id << iid.ToString();
        });
        reply >> answers;
    } catch (const com::Error&) {
        // Returned without being stored, so the next question about this face asks the owner
        // again.
        return false;  // an object that cannot be asked answers no face
    }
    return m_faces[iid] = answers;
}

com::Unknown* RemoteObject::TearOff(const com::Guid& iid) {
    // Detach hands the new face's reference to the caller; with no factory for iid the result is
    // null.
    return MakeFace(iid, com::Ptr<RemoteObject>(this)).Detach();
}

com::DispId RemoteObject::IdOfName(std::string_view name) const {
    if (const auto known = m_ids.find(name); known != m_ids.end()) return known->second;
    sdbus::MethodReply reply = Bus::Instance().Call(m_owner, "IdOfName", [&](sdbus::MethodCall& call) {
        call << m_id << std::string(name);
    });
    WireValue answer;
    reply >> answer;
    Bus::Codec objects(Bus::Instance(), m_owner);
    // The answer is decoded before emplace runs, so a lookup that throws leaves no entry behind.
    return m_ids.emplace(name, FromWire(answer, objects).ToLong()).first->second;
}

com::Variant RemoteObject::Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) {
    return Call("Invoke", [&](sdbus::MethodCall& call, const std::vector<WireValue>& wireArgs) {
        call << m_id << id << static_cast<uint8_t>(kind) << wireArgs;
    }, args, nullptr);
}

com::Variant RemoteObject::InvokeByName(std::string_view name, com::CallKind kind, std::span<com::Variant> args) {
    if (const auto known = m_ids.find(name); known != m_ids.end()) return Invoke(known->second, kind, args);
    // An unknown name costs one round trip instead of IdOfName followed by Invoke. If the call
    // throws, the emplace is not reached and this zero is not remembered.
    com::DispId id = 0;
    com::Variant result = Call("InvokeByName", [&](sdbus::MethodCall& call, const std::vector<WireValue>& wireArgs) {
        call << m_id << std::string(name) << static_cast<uint8_t>(kind) << wireArgs;
    }, args, &id);
    m_ids.emplace(name, id);
    return result;
}

com::Variant RemoteObject::Call(const char* method, const Writer& write, std::span<com::Variant> args,
                                com::DispId* dispId) {
    const com::Ptr<RemoteObject> keepAlive(this);  // a call back may release the last reference here
    Bus& bus = Bus::Instance();
    Bus::Codec objects(bus, m_owner);
    std::vector<WireValue> wireArgs;
    wireArgs.reserve(args.size());
    for (const com::Variant& arg : args) wireArgs.push_back(ToWire(arg, objects));
    sdbus::MethodReply reply = bus.Call(m_owner, method, [&](sdbus::MethodCall& call) { write(call, wireArgs); });
    WireValue result;
    std::vector<sdbus::Struct<uint32_t, WireValue>> changed;
    // The reads follow the answer's signature: the result, the dispatch id only for a call by
    // name, then the changed arguments.
    reply >> result;
    if (dispId) reply >> *dispId;
    reply >> changed;
    // Each entry names its argument by position, and a position outside args is passed over: with
    // two arguments, an entry for index 5 changes nothing.
    for (const auto& entry : changed)
        if (const uint32_t index = std::get<0>(entry); index < args.size()) args[index] = FromWire(std::get<1>(entry), objects);
    return FromWire(result, objects);
}

}  // namespace remote
