#pragma once
// Number text as the person reads and types it: the decimal separator of their numeric locale.

#include <string>

namespace com {

// From ICU's data for the locale UserLocaleName(LocaleCategory::Numeric) names; "." for "C".
std::string UserDecimalSeparator();

}  // namespace com
