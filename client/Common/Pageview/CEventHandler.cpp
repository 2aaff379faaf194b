/*
 * Instantiates the shared event handler template for Pageview's interface and registers the class
 * under its ProgID without a factory.
 */
#include "CEventHandler.h"

#include "TypeLibrary.h"

#include "com/Registry.h"

template class EventBatch::CEventHandler<Pageview::_CEventHandler>;

namespace Pageview {
namespace {
const com::ClassRegistration registration({"Pageview.CEventHandler", CLSID_CEventHandler, _CEventHandler::IID,
                                           kTypeLibrary, false, nullptr});
}  // namespace
}  // namespace Pageview
