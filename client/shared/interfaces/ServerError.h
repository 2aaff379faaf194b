#pragma once
// A server-side error record, found through Session::GetErrorInfo by the description of
// the error the server raised.

#include "com/Dispatch.h"

#include <cstdint>
#include <string>

namespace ox {

class ServerError : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BFCAD100-5D56-11D1-88AF-006097B58A00}");

    virtual int32_t Number() = 0;
    virtual std::string Description() = 0;
    virtual int32_t Severity() = 0;
    virtual std::string SourceText1() = 0;
    virtual std::string SourceText2() = 0;
    virtual int32_t SourceNumber() = 0;
    virtual std::string DebugInfo() = 0;
    virtual std::string ExtraInfo() = 0;
    virtual std::string RecommendedAction() = 0;

protected:
    ~ServerError() override = default;
};

}  // namespace ox
