/*
 * Cuts the codeset out of a POSIX locale name and lets ICU canonicalise the rest.
 */
#include "com/IcuLocale.h"

#include <string>

namespace com {

icu::Locale IcuLocaleOf(std::string_view posixName) {
    const std::size_t codeset = posixName.find('.');
    const std::size_t keywords = posixName.find('@');
    // npos is the largest size, so an absent mark cuts nothing.
    std::string name(posixName.substr(0, std::min(codeset, keywords)));
    if (name == "C" || name == "POSIX") name.clear();
    if (keywords != std::string_view::npos) name += posixName.substr(keywords);
    return icu::Locale::createCanonical(name.c_str());
}

}  // namespace com
