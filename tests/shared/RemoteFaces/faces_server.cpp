// The face tests' server program, started by the session bus: serves FaceTest.Reader with the
// outside faces registered, as the viewer program does, until it has served a call and lends
// nothing any more.

#include "FaceReader.h"

#include "RemoteFaces/RegisterOutsideFaces.h"

#include "remote/Bus.h"
#include "remote/Protocol.h"

#include "com/Registry.h"

int main() {
    [[maybe_unused]] const auto& linked = remotefaces_test::FaceReader::Members();  // registers the class at load
    RemoteFaces::RegisterOutsideFaces();
    com::Registry::Instance().ServeInThisProcess("FaceTest");
    remote::Bus& bus = remote::Bus::Instance();
    bus.Serve(remote::BusNameOf("FaceTest"));
    while (bus.Connected() && (!bus.HasServedCalls() || !bus.LendsNothing())) bus.WaitAndProcess(-1);
    return 0;
}
