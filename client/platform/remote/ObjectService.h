#pragma once
// The object service every process offers on the bus (see Protocol.h): creating objects of the
// classes this program serves, and the calls on the objects it has lent.

#include <sdbus-c++/sdbus-c++.h>

#include <functional>

namespace remote {

class Bus;

// Registers the service's methods on object; each incoming call is handed to queue.
void RegisterObjectService(sdbus::IObject& object, const std::function<void(sdbus::MethodCall)>& queue);
// Serves one queued call and sends its answer.
void ServeCall(Bus& bus, sdbus::MethodCall& call);

}  // namespace remote
