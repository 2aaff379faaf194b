/*
 * Emits the template instantiation that the header declares extern, and registers the class with a
 * null factory.
 */
#include "CEventHandler.h"

#include "com/Registry.h"

template class EventBatch::CEventHandler<Panelkit::_CEventHandler>;

namespace Panelkit {
namespace {
const com::ClassRegistration registration({"Panelkit.CEventHandler", CLSID_CEventHandler, _CEventHandler::IID,
                                           kTypeLibrary, false, nullptr});
}  // namespace
}  // namespace Panelkit
