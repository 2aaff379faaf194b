/*
 * Carries out the calls that do more than store or hand back a value, and publishes all members by
 * number and name for late-bound callers. Registering the class lets it be created by ProgID.
 */
#include "EchoObject.h"

#include "remote/Bus.h"

#include "com/Registry.h"

#include <unistd.h>

namespace remote_test {

void EchoObject::Raise(int32_t number, std::string source, std::string description) {
    throw com::Error(number, std::move(source), std::move(description));
}

com::Variant EchoObject::CallBack(com::Ptr<com::Unknown> object, std::string member, com::Variant argument) {
    // The member is looked up by name on the given object, which may live in the calling process.
    return com::CallMethod(object, member, {std::move(argument)});
}

// Runs where the object lives, so a host gets the server's id.
int32_t EchoObject::ProcessId() { return static_cast<int32_t>(getpid()); }

int32_t EchoObject::LiveObjects() { return static_cast<int32_t>(com::Unknown::LiveObjects()); }

int32_t EchoObject::ServedCalls() { return static_cast<int32_t>(remote::Bus::Instance().ServedCalls()); }

const com::DispatchTable<EchoObject>& EchoObject::Members() {
    // Built on the first call and shared by all instances.
    static const com::DispatchTable<EchoObject> table{
        com::Method(1, "Echo", &EchoObject::Echo),           com::Method(2, "Swap", &EchoObject::Swap),
        com::Method(3, "Raise", &EchoObject::Raise),         com::Method(4, "Keep", &EchoObject::Keep),
        com::Get(5, "Kept", &EchoObject::Kept),              com::Method(6, "CallBack", &EchoObject::CallBack),
        com::Get(7, "ProcessId", &EchoObject::ProcessId),    com::Get(8, "LiveObjects", &EchoObject::LiveObjects),
        com::Get(9, "ServedCalls", &EchoObject::ServedCalls),
    };
    return table;
}

namespace {
const com::ClassRegistration echo({"RemoteTest.Echo", CLSID_Echo, IID_IEcho, com::Guid(), true,
                                   com::FactoryOf<EchoObject>()});
}  // namespace

}  // namespace remote_test
