#include "server/DateConverterObject.h"

#include <ctime>

namespace outside {

com::Date DateConverterObject::ToDisplay(com::Date date) {
    const std::time_t seconds = static_cast<std::time_t>(date.ToUnixSeconds());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return date;  // outside the range the system can convert
    return com::Date::FromUnixSeconds(date.ToUnixSeconds() + local.tm_gmtoff);
}

}  // namespace outside
