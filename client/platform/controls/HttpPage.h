#pragma once
// An http: or https: page fetched for the headless browser with libcurl. Only those two schemes
// are followed, redirects included (at most 5); a page larger than the limit, an HTTP error
// status, a connection that cannot be made within 10 s or a fetch taking more than 60 s fails
// as a com::Error with the caller's number and source, naming the address and the reason.

#include <cstdint>
#include <string>

namespace controls {

std::string FetchHttpPage(const std::string& url, std::uintmax_t maxBytes, int32_t errorNumber, const std::string& source);

}  // namespace controls
