#pragma once
// A session on the server substitute: options are recorded (the compact representation changes
// what a fetch reads) and error records are found by the description of their error.

#include "interfaces/Session.h"

#include "com/Object.h"

#include <memory>

namespace outside {

class ServerStore;

class SessionObject final : public com::Object<SessionObject, ox::Session> {
public:
    explicit SessionObject(std::shared_ptr<ServerStore> store) : m_store(std::move(store)) {}

    void SetProperty(const std::string& name, const std::string& value) override;
    void ClearProperties() override;
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override;

    static const com::DispatchTable<SessionObject>& Members();

private:
    std::shared_ptr<ServerStore> m_store;
};

}  // namespace outside
