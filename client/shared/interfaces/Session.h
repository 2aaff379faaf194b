#pragma once
// One user's connection to the content server: its options and its error records.

#include "interfaces/ServerError.h"

#include <string>

namespace ox {

class Session : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB880-4A50-11D1-9945-00A024E64816}");

    // Options are texts: "CompactRepresentation" ("True"/"False"), "GetAdditionalChildrenOfNode".
    virtual void SetProperty(const std::string& name, const std::string& value) = 0;
    virtual void ClearProperties() = 0;  // forgets every option set so far
    // The record the server left for an error with this description, or nothing.
    virtual com::Ptr<ServerError> GetErrorInfo(const std::string& description) = 0;

protected:
    ~Session() override = default;
};

}  // namespace ox
