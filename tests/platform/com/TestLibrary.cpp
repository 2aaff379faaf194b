// A component library for the registry tests: one creatable class that names an events
// interface, one that is not creatable.
#include "com/Object.h"
#include "com/Registry.h"

namespace {
class IProbe : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{33333333-0000-0000-0000-000000000001}");
};

class Probe final : public com::Object<Probe, IProbe> {
public:
    std::string Name() const { return "probe"; }
    // The table is built on the first call and shared by all probes, which works because it holds
    // member pointers and no object.
    static const com::DispatchTable<Probe>& Members() {
        static const com::DispatchTable<Probe> table{com::Get(1, "Name", &Probe::Name)};
        return table;
    }
};

constexpr com::Guid kTypeLib = com::Guid::Literal("{33333333-0000-0000-0000-0000000000FF}");

// Constructed when the library is loaded, which is how loading makes the class known to the
// registry. The last id is the events interface.
const com::ClassRegistration probe({"ComTest.Probe", com::Guid::Literal("{33333333-0000-0000-0000-000000000010}"),
                                    IProbe::IID, kTypeLib, true, com::FactoryOf<Probe>(),
                                    com::Guid::Literal("{33333333-0000-0000-0000-000000000002}")});
// With no factory there is nothing to create it with, so it is marked not creatable. It also
// leaves out the events interface.
const com::ClassRegistration abstractProbe({"ComTest.AbstractProbe",
                                            com::Guid::Literal("{33333333-0000-0000-0000-000000000011}"), IProbe::IID,
                                            kTypeLib, false, nullptr});
}  // namespace
