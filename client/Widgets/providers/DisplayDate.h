#pragma once
// Dates as a list shows them: the general date of the user's locale, that is the locale's short
// date, followed by a blank and its long time when the time of day is not midnight.

#include "com/Date.h"

#include <cstdint>
#include <string>

namespace Panelkit {

// In the locale with that identifier; a locale without its own formats uses those of 1033.
std::string FormatGeneralDate(com::Date date, int32_t localeId);
// In the user's time locale (LC_TIME, with its region): by the table where the locale has an
// identifier of its own there, else as the locale's data (ICU) writes dates.
std::string FormatDisplayDate(com::Date date);

}  // namespace Panelkit
