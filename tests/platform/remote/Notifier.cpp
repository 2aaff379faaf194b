/*
 * Raises the one event, either inside the caller's call or from the bus's queue, and gathers the
 * errors its sinks raise.
 */
#include "Notifier.h"

#include "remote/Bus.h"

#include "com/Registry.h"

namespace remote_test {

bool Notifier::Notify(std::string strText) {
    // The flag starts as false and is read back from the same array once the sinks have run.
    com::Variant args[] = {com::Variant(std::move(strText)), com::Variant(false)};
    RaiseEvent(kChanged, args, [this](const com::Error& error) {
        m_failures += std::to_string(error.Number()) + "|" + error.Source() + "|" + error.Description() + "\n";
    });
    return args[1].ToBool();
}

void Notifier::NotifyLater(std::string strText) {
    // The posted call holds its own reference, so the notifier lives until then even if the host
    // lets go.
    remote::Bus::Instance().Post([self = com::Ptr<Notifier>(this), strText = std::move(strText)] { self->Notify(strText); });
}

const com::DispatchTable<Notifier>& Notifier::Members() {
    static const com::DispatchTable<Notifier> table{
        com::Method(1, "Notify", &Notifier::Notify),
        com::Method(2, "NotifyLater", &Notifier::NotifyLater),
        com::Get(3, "SinkFailures", &Notifier::SinkFailures),
    };
    return table;
}

namespace {
const com::ClassRegistration notifier({"RemoteTest.Notifier", CLSID_Notifier, IID_INotifier, com::Guid(), true,
                                       com::FactoryOf<Notifier>(), Notifier::EventsIID});
}  // namespace

}  // namespace remote_test
