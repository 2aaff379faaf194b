/*
 * Constructing the static object below registers the control under its ProgID, so dialog
 * definitions can create it by name.
 */
#include "ProbeControl.h"

#include "com/Registry.h"

namespace {
const com::ClassRegistration registration({formwork_test::ProbeControl::ProgId,
                                           com::Guid::Literal("{5A0C7E11-3B2D-4F60-9C1A-7D2E4B6F0010}"),
                                           formwork_test::IProbeControl::IID, {}, true,
                                           com::FactoryOf<formwork_test::ProbeControl>()});
}  // namespace
