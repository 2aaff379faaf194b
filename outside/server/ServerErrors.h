#pragma once
// Error numbers the server substitute raises (the object-error base plus an offset) and the
// record it leaves for each, which Session::GetErrorInfo finds by description.

#include "interfaces/Server.h"

#include "com/Error.h"

#include <cstdint>
#include <string>

namespace outside {

namespace server_err {
inline constexpr int32_t NodeNotFound = ox::Server::NodeNotFound;
inline constexpr int32_t UserNotFound = com::err::ObjectErrorBase + 0x201;
inline constexpr int32_t BadQuery = com::err::ObjectErrorBase + 0x202;
inline constexpr int32_t NoSite = com::err::ObjectErrorBase + 0x203;
inline constexpr int32_t BadRequest = com::err::ObjectErrorBase + 0x204;
inline constexpr int32_t BadSite = com::err::ObjectErrorBase + 0x205;     // a site or package file
inline constexpr int32_t OutOfRange = com::err::SubscriptOutOfRange;
}  // namespace server_err

inline constexpr char kServerSource[] = "OXInterfaces";

struct ErrorRecord {
    int32_t number = 0;
    std::string description;
    int32_t severity = 2;  // 1 warning, 2 error
    std::string sourceText1 = kServerSource;
    std::string sourceText2;  // the operation
    int32_t sourceNumber = 0;  // which call of the operation
    std::string debugInfo;
    std::string extraInfo;
    std::string recommendedAction;
};

}  // namespace outside
