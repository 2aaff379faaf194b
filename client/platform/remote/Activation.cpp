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
        int32_t number = 0;
        std::vector<uint8_t> source, description;
        WireRef object;
        reply >> number >> source >> description >> object;
        if (number != 0) throw com::Error(number, Text(source), Text(description));
        return bus.Take(object, reply.getSender());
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
