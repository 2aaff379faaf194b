/*
 * Joins name, place and reason into one message and throws it; an empty place reads as "the top".
 */
#include "json/JsonReporter.h"

#include "com/Error.h"

namespace outside::json {

void Reporter::Fail(const std::string& place, const std::string& what) const {
    throw com::Error(m_errorNumber, m_source, m_name + ": at " + (place.empty() ? "the top" : place) + ": " + what);
}

}  // namespace outside::json
