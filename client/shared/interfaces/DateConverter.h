#pragma once
// Turns the dates the server stores (UTC) into the dates to show (local time).

#include "com/Date.h"
#include "com/Dispatch.h"

namespace ox {

class DateConverter : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{9AEE0AE2-9722-11D3-A287-00C04F4D5E10}");

    virtual com::Date ToDisplay(com::Date date) = 0;

protected:
    ~DateConverter() override = default;
};

}  // namespace ox
