#pragma once
// The server stores UTC; dates are shown in the local time of the process's time zone.

#include "interfaces/DateConverter.h"

#include "com/Object.h"

namespace outside {

class DateConverterObject final : public com::Object<DateConverterObject, ox::DateConverter> {
public:
    com::Date ToDisplay(com::Date date) override;

    static const com::DispatchTable<DateConverterObject>& Members() {
        static const com::DispatchTable<DateConverterObject> table{
            com::Method(1, "ToDisplay", &DateConverterObject::ToDisplay)};
        return table;
    }
};

}  // namespace outside
