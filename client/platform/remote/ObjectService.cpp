#include "ObjectService.h"

#include "Bus.h"
#include "Protocol.h"

#include "com/Dispatch.h"
#include "com/Error.h"
#include "com/Registry.h"

namespace remote {

namespace {
constexpr int32_t kAutomationError = 440;

struct Method {
    const char* name;
    const char* in;
    const char* out;
    void (*serve)(Bus&, sdbus::MethodCall&, const std::string& caller);
};

// Runs body; a failure becomes the Error written into the answer's first three fields.
// onFailure fills the rest of a failure's answer with placeholders.
template <class Body, class Placeholders>
void Answer(sdbus::MethodCall& call, Body&& body, Placeholders&& onFailure) {
    std::optional<com::Error> failure;
    try {
        sdbus::MethodReply reply = call.createReply();
        body(reply);
        return reply.send();
    } catch (const com::Error& error) {
        failure = error;
    } catch (const std::exception& error) {
        failure = com::Error(kAutomationError, "DeskRemote", error.what());
    }
    sdbus::MethodReply reply = call.createReply();
    reply << failure->Number() << Bytes(failure->Source()) << Bytes(failure->Description());
    onFailure(reply);
    reply.send();
}

void WriteSuccess(sdbus::MethodReply& reply) { reply << int32_t{0} << std::vector<uint8_t>() << std::vector<uint8_t>(); }

com::Ptr<com::Unknown> CreateServed(const std::string& classRef) {
    com::Registry& registry = com::Registry::Instance();
    if (classRef.starts_with('{')) return registry.CreateObject(com::Guid::Parse(classRef));
    return registry.CreateObject(classRef);
}

void ServeCreate(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    std::string classRef;
    call >> classRef;
    Answer(call, [&](sdbus::MethodReply& reply) {
        const WireRef object = bus.Lend(CreateServed(classRef), caller);
        WriteSuccess(reply);
        reply << object;
    }, [](sdbus::MethodReply& reply) { reply << WireRef(std::string(), uint64_t{0}); });
}

void ServeInvoke(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string member;
    com::DispId dispId = 0;
    uint8_t kind = 0;
    std::vector<WireValue> wireArgs;
    call >> id >> member >> dispId >> kind >> wireArgs;
    Answer(call, [&](sdbus::MethodReply& reply) {
        const com::Ptr<com::Unknown> object = bus.Exports().Find(id, caller);
        Bus::Codec objects(bus, caller);
        std::vector<com::Variant> args, passed;
        for (const WireValue& wire : wireArgs) args.push_back(FromWire(wire, objects));
        passed = args;
        const com::Variant result = member.empty()
            ? com::Invoke(object, dispId, static_cast<com::CallKind>(kind), args)
            : com::Invoke(object, member, static_cast<com::CallKind>(kind), args);
        std::vector<sdbus::Struct<uint32_t, WireValue>> changed;
        for (uint32_t i = 0; i < args.size(); ++i)
            if (!SameValue(args[i], passed[i])) changed.emplace_back(i, ToWire(args[i], objects));
        const WireValue wireResult = ToWire(result, objects);
        WriteSuccess(reply);
        reply << wireResult << changed;
    }, [](sdbus::MethodReply& reply) {
        reply << WireValue(uint8_t{0}, int64_t{0}, 0.0, std::vector<uint8_t>(), WireRef(std::string(), uint64_t{0}))
              << std::vector<sdbus::Struct<uint32_t, WireValue>>();
    });
}

void ServeIdOfName(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string name;
    call >> id >> name;
    Answer(call, [&](sdbus::MethodReply& reply) {
        const com::Ptr<com::Dispatch> dispatch = com::Query<com::Dispatch>(bus.Exports().Find(id, caller));
        if (!dispatch) throw com::Error::Runtime(com::err::NotSupported);
        const com::DispId dispId = dispatch->IdOfName(name);
        WriteSuccess(reply);
        reply << dispId;
    }, [](sdbus::MethodReply& reply) { reply << com::DispId{0}; });
}

void ServeSupports(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string iid;
    call >> id >> iid;
    bool answers = false;
    try {
        answers = bus.Exports().Find(id, caller)->Supports(com::Guid::Parse(iid));
    } catch (const com::Error&) {
        // an object that is not lent to the caller answers no face
    }
    sdbus::MethodReply reply = call.createReply();
    reply << answers;
    reply.send();
}

void ServeRelease(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    uint32_t count = 0;
    call >> id >> count;
    // The objects go here, outside the table: their destructors may call out.
    const std::vector<com::Ptr<com::Unknown>> released = bus.Exports().Release(id, caller, count);
}

constexpr Method kMethods[] = {
    {"Create", "s", "iayay(st)", ServeCreate},
    {"Invoke", "tsiya(yxday(st))", "iayay(yxday(st))a(u(yxday(st)))", ServeInvoke},
    {"IdOfName", "ts", "iayayi", ServeIdOfName},
    {"Supports", "ts", "b", ServeSupports},
    {"Release", "tu", "", ServeRelease},
};
}  // namespace

void RegisterObjectService(sdbus::IObject& object, const std::function<void(sdbus::MethodCall)>& queue) {
    for (const Method& method : kMethods) object.registerMethod(kInterface, method.name, method.in, method.out, queue);
}

void ServeCall(Bus& bus, sdbus::MethodCall& call) {
    const std::string member = call.getMemberName();
    const std::string caller = call.getSender();
    for (const Method& method : kMethods) {
        if (member != method.name) continue;
        if (member != "Release") bus.CountServedCall();
        return method.serve(bus, call, caller);
    }
}

}  // namespace remote
