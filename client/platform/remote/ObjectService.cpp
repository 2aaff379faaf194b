/*
 * Answers the calls other processes make on this one's objects. A table ties each member name to
 * its D-Bus signatures and a serving function: RegisterObjectService registers the rows with one
 * shared queue callback, and ServeCall later finds the row again by name. The serving functions
 * read their arguments first, then work through the Bus, whose Exports are searched by id and
 * caller together. Create and the invoking and naming calls reply through Answer, which puts a
 * failure into the first value; Supports replies with a bare bool, and Release sends nothing.
 */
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

// Runs body, which writes the answer; a failure answers the Error instead, then the placeholders
// onFailure writes (sd-bus holds every answer to the method's signature).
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
        // An exception of another kind has no number of its own, so it travels as 440 with its
        // what() as the description.
        failure = com::Error(kAutomationError, "DeskRemote", error.what());
    }
    // The reply body was writing belongs to the try block and is gone by now, half-written values
    // included. The Error therefore starts an empty message, and onFailure only has to fill what
    // follows the first value.
    sdbus::MethodReply reply = call.createReply();
    reply << FailureToWire(*failure);
    onFailure(reply);
    reply.send();
}

void NoPlaceholders(sdbus::MethodReply&) {}

com::Ptr<com::Unknown> CreateServed(const std::string& classRef) {
    com::Registry& registry = com::Registry::Instance();
    // The first character decides how the class is found: a leading brace means a class id to
    // parse, and other text goes to the registry as it stands.
    if (classRef.starts_with('{')) return registry.CreateObject(com::Guid::Parse(classRef));
    return registry.CreateObject(classRef);
}

void ServeCreate(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    std::string classRef;
    call >> classRef;
    Answer(call, [&](sdbus::MethodReply& reply) {
        Bus::Codec objects(bus, caller);
        reply << ToWire(com::Variant(CreateServed(classRef)), objects);
    }, NoPlaceholders);
}

// Calls the lent object by the dispatch id, or by name when name is given, and answers the
// result, for a call by name the member's dispatch id, and the arguments the call changed.
void AnswerInvoke(Bus& bus, sdbus::MethodCall& call, const std::string& caller, uint64_t id, const std::string* name,
                  com::DispId dispId, uint8_t kind, const std::vector<WireValue>& wireArgs) {
    Answer(call, [&](sdbus::MethodReply& reply) {
        const com::Ptr<com::Dispatch> object = com::Query<com::Dispatch>(bus.Exports().Find(id, caller));
        if (!object) throw com::Error::Runtime(com::err::NotSupported);
        // dispId is this function's own parameter captured by reference, so the id found here
        // serves both the Invoke below and the answer after the result.
        if (name) dispId = object->IdOfName(*name);
        Bus::Codec objects(bus, caller);
        std::vector<com::Variant> args, passed;
        for (const WireValue& wire : wireArgs) args.push_back(FromWire(wire, objects));
        // Invoke may write into args, so a copy from before the call is needed to tell which ones
        // changed. With three arguments of which only the second is altered, changed holds the
        // single entry (1, new value).
        passed = args;
        const com::Variant result = object->Invoke(dispId, static_cast<com::CallKind>(kind), args);
        std::vector<sdbus::Struct<uint32_t, WireValue>> changed;
        for (uint32_t i = 0; i < args.size(); ++i)
            if (!SameValue(args[i], passed[i])) changed.emplace_back(i, ToWire(args[i], objects));
        reply << ToWire(result, objects);
        if (name) reply << dispId;
        reply << changed;
    }, [name](sdbus::MethodReply& reply) {
        // Keeps the failure answer to the signature: by name, "(yxs)ia(u(yxs))" needs a zero id
        // and an empty array after the Error; by id, the empty array alone.
        if (name) reply << com::DispId{0};
        reply << std::vector<sdbus::Struct<uint32_t, WireValue>>();
    });
}

void ServeInvoke(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    com::DispId dispId = 0;
    uint8_t kind = 0;
    std::vector<WireValue> wireArgs;
    call >> id >> dispId >> kind >> wireArgs;
    // The null name marks a call by id, so the answer carries no dispatch id.
    AnswerInvoke(bus, call, caller, id, nullptr, dispId, kind, wireArgs);
}

void ServeInvokeByName(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string name;
    uint8_t kind = 0;
    std::vector<WireValue> wireArgs;
    call >> id >> name >> kind >> wireArgs;
    AnswerInvoke(bus, call, caller, id, &name, 0, kind, wireArgs);
}

void ServeIdOfName(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string name;
    call >> id >> name;
    Answer(call, [&](sdbus::MethodReply& reply) {
        const com::Ptr<com::Dispatch> dispatch = com::Query<com::Dispatch>(bus.Exports().Find(id, caller));
        if (!dispatch) throw com::Error::Runtime(com::err::NotSupported);
        // The id goes out as a Long in the (yxs) form, not as a plain i, because that same slot
        // must be able to hold an Error.
        reply << WireValue(static_cast<uint8_t>(com::VarType::Long), int64_t{dispatch->IdOfName(name)}, std::string());
    }, NoPlaceholders);
}

void ServeSupports(Bus& bus, sdbus::MethodCall& call, const std::string& caller) {
    uint64_t id = 0;
    std::string iid;
    call >> id >> iid;
    // The signature "b" has no room for an Error, so a com::Error from the lookup, the parsing or
    // the question itself leaves this false.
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
    // count lets the caller hand back several references in one message; no reply is created.
    call >> id >> count;
    // The objects go here, outside the table: their destructors may call out.
    const std::vector<com::Ptr<com::Unknown>> released = bus.Exports().Release(id, caller, count);
}

// The signatures must agree with the order of reads and writes in the serving function, and with
// RemoteObject on the calling side. "tiya(yxs)", for example, is read as the 64-bit id, the 32-bit
// dispatch id, the kind byte and the argument array. Changing one means changing all three.
constexpr Method kMethods[] = {
    {"Create", "s", "(yxs)", ServeCreate},
    {"Invoke", "tiya(yxs)", "(yxs)a(u(yxs))", ServeInvoke},
    {"InvokeByName", "tsya(yxs)", "(yxs)ia(u(yxs))", ServeInvokeByName},
    {"IdOfName", "ts", "(yxs)", ServeIdOfName},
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
        // Counted before serving, so a call that ends in an Error counts too; Release is left out.
        if (member != "Release") bus.CountServedCall();
        return method.serve(bus, call, caller);
    }
}

}  // namespace remote
