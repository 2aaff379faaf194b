// The classes a host creates in the viewer: both creatable, by ProgID or class id.
#include "CPageview.h"
#include "CWebHosting.h"
#include "TypeLibrary.h"

#include "com/Registry.h"

namespace Pageview {

namespace {
const com::ClassRegistration webHosting({"Pageview.CWebHosting", CWebHosting::CLSID, ICWebHosting::IID, kTypeLibrary,
                                         true, com::FactoryOf<CWebHosting>()});
const com::ClassRegistration pageview({"Pageview.CPageview", CPageview::CLSID, ICPageview::IID, kTypeLibrary, true,
                                       com::FactoryOf<CPageview>()});
}  // namespace

}  // namespace Pageview
