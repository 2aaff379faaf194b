/*
 * Passes the calls of a session on to the ServerStore it shares. Each is entered first, so it is
 * counted and can meet a planned failure before it takes effect.
 */
#include "server/SessionObject.h"

#include "server/ServerErrorObject.h"
#include "server/ServerStore.h"

namespace outside {

void SessionObject::SetProperty(const std::string& name, const std::string& value) {
    m_store->Enter(Operation::SetProperty);
    m_store->SetOption(name, value);
}

void SessionObject::ClearProperties() {
    m_store->Enter(Operation::ClearProperties);
    m_store->ClearOptions();
}

com::Ptr<ox::ServerError> SessionObject::GetErrorInfo(const std::string& description) {
    m_store->Enter(Operation::GetErrorInfo);
    // The newest record with this description wins; null means that none is kept, as after 256
    // later errors.
    auto record = m_store->FindError(description);
    if (!record) return nullptr;
    return com::Make<ServerErrorObject>(std::move(*record));
}

const com::DispatchTable<SessionObject>& SessionObject::Members() {
    static const com::DispatchTable<SessionObject> table{
        com::Method(1, "SetProperty", &SessionObject::SetProperty),
        com::Method(2, "ClearProperties", &SessionObject::ClearProperties),
        com::Method(3, "GetErrorInfo", &SessionObject::GetErrorInfo),
    };
    return table;
}

}  // namespace outside
