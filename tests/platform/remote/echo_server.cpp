// The transport tests' server program, started by the session bus: serves RemoteTest.Echo until
// it has served a call and lends nothing any more.

#include "EchoObject.h"

#include "remote/Bus.h"
#include "remote/Protocol.h"

#include "com/Registry.h"

int main() {
    [[maybe_unused]] const auto& linked = remote_test::EchoObject::Members();  // registers the class at load
    com::Registry::Instance().ServeInThisProcess("RemoteTest");
    remote::Bus& bus = remote::Bus::Instance();
    bus.Serve(remote::BusNameOf("RemoteTest"));
    while (bus.Connected() && (!bus.HasServedCalls() || !bus.LendsNothing())) bus.WaitAndProcess(-1);
    return 0;
}
