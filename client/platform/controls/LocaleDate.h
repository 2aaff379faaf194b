#pragma once
// Dates as a locale writes them, from ICU's data, for locales the classic format tables do not
// list: the locale's numeric short date with the year in full, followed by a blank and its time
// with seconds unless the time of day is midnight.

#include "com/Date.h"

#include <string>
#include <string_view>

namespace controls {

std::string FormatLocaleDate(com::Date date, std::string_view posixName);

}  // namespace controls
