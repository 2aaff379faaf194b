#pragma once
// One database-change notification: a path and an event name.

#include "com/Dispatch.h"

#include <string>

namespace ox {

class DbEvent : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{490EDCE5-E678-11D0-9D4C-00A024E648AE}");

    virtual std::string Path() = 0;
    virtual void SetPath(const std::string& path) = 0;
    virtual std::string EventName() = 0;  // "Added", "Deleted", "Modified"
    virtual void SetEventName(const std::string& name) = 0;

protected:
    ~DbEvent() override = default;
};

}  // namespace ox
