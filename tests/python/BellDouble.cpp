// "TestDoubles.Bell": an event source for the Python tests, loaded into the interpreter by the
// tests themselves. Ring(text) raises Ringing(text, bCancel) with bCancel by reference and returns
// whether a handler cancelled; each failing handler is kept, as "number|source|description", in
// Failures (one per line), as a component would report it.
#include "com/EventSource.h"
#include "com/Object.h"
#include "com/Registry.h"

#include <string>

namespace {

class IBell : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{22222222-0000-0000-0000-0000000000F0}");
};

class Bell final : public com::Object<Bell, IBell, com::EventSourceOf<Bell>> {
public:
    static constexpr com::Guid EventsIID = com::Guid::Literal("{22222222-0000-0000-0000-0000000000F1}");
    static constexpr com::EventMember kRinging{7, "Ringing"};

    bool Ring(const std::string& text) {
        com::Variant args[] = {com::Variant(text), com::Variant(false)};
        RaiseEvent(kRinging, args, [this](const com::Error& error) {
            m_failures += std::to_string(error.Number()) + "|" + error.Source() + "|" + error.Description() + "\n";
        });
        return args[1].ToBool();
    }
    std::string Failures() const { return m_failures; }

    static const com::DispatchTable<Bell>& Members() {
        static const com::DispatchTable<Bell> table{com::Method(1, "Ring", &Bell::Ring),
                                                    com::Get(2, "Failures", &Bell::Failures)};
        return table;
    }

private:
    std::string m_failures;
};

const com::ClassRegistration registration({"TestDoubles.Bell", com::Guid::Literal("{22222222-0000-0000-0000-0000000000F2}"),
                                           IBell::IID, com::Guid{}, true, com::FactoryOf<Bell>(), Bell::EventsIID});

}  // namespace
