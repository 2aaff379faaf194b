// Creating an object of a class served by a program: the session bus starts the program when it
// is not running (D-Bus activation, by the .service file the build writes for its bus name) and
// the program's object service makes the object. Loading this library installs it in the registry.

#include "Bus.h"
#include "Protocol.h"

#include "com/Error.h"
#include "com/Registry.h"

namespace remote {

namespace {
com::Ptr<com::Unknown> CreateInServer(const std::string& libraryName, const std::string& classRef) {
    const std::string busName = BusNameOf(libraryName);
    try {
        Bus& bus = Bus::Instance();
        sdbus::MethodReply reply = bus.Call(busName, "Create", [&](sdbus::MethodCall& call) { call << classRef; });
        WireValue object;
        reply >> object;
        Bus::Codec objects(bus, reply.getSender());
        return FromWire(object, objects).ToObject();
    } catch (const com::Error& error) {
        if (error.Number() == com::err::CannotCreateObject || error.Source() != "DeskRemote") throw;
        throw com::Error::Runtime(com::err::CannotCreateObject, "Registry",
                                  "'" + classRef + "' from " + busName + ": " + error.Description());
    }
}

const bool installed = [] {
    com::Registry::Instance().SetRemoteCreator(&CreateInServer);
    return true;
}();
}  // namespace

}  // namespace remote
