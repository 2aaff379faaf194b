/*
 * Looks up an operation by name and returns its count; a name that matches none throws instead of
 * counting as zero.
 */
#include "server/CallCounter.h"

#include "com/Error.h"

#include <string>

namespace outside {

int64_t CallCounter::Count(std::string_view name) const {
    const auto op = OperationNamed(name);
    if (!op) throw com::Error::Runtime(com::err::InvalidArgument, "CallCounter", "no operation '" + std::string(name) + "'");
    return Count(*op);
}

}  // namespace outside
