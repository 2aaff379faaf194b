/*
 * Runs one blocking transfer on a libcurl easy handle that lives only for the call. The body
 * arrives piece by piece in Append, which gathers it in a Received on FetchHttpPage's stack and
 * stops the transfer once the limit would be passed. When the transfer ends, the size flag is read
 * first and curl's result second, and the outcome is either the gathered page or a thrown
 * com::Error.
 */
#include "controls/HttpPage.h"

#include "com/Error.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace controls {

namespace {
constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 60;

struct Received {
    std::string page;
    std::uintmax_t maxBytes;
    bool tooLarge = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const std::size_t bytes = size * count;
    // A piece that would pass the limit is dropped whole: with a limit of 100 and 90 bytes held,
    // 10 more fit, 20 end the transfer.
    if (received.page.size() + bytes > received.maxBytes) {
        received.tooLarge = true;
        return 0;  // ends the transfer
    }
    received.page.append(data, bytes);
    return bytes;
}

struct EasyFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
}  // namespace

std::string FetchHttpPage(const std::string& url, std::uintmax_t maxBytes, int32_t errorNumber, const std::string& source) {
    const auto fail = [&](const std::string& why) { return com::Error(errorNumber, source, url + ": " + why); };
    static std::once_flag initialised;
    // Threads making their first fetch together wait here until the one global initialisation is
    // done.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const std::unique_ptr<CURL, EasyFree> handle(curl_easy_init());
    if (!handle) throw fail("the page cannot be fetched");
    Received received{{}, maxBytes};
    char error[CURL_ERROR_SIZE] = {};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    // Keeps libcurl from using signals for its timeouts, which would disturb other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this the body of a 404 answer would be returned as the page.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    const CURLcode result = curl_easy_perform(curl);
    // Must come before the result check: the stopped transfer also gives a write error, whose text
    // would hide the real reason.
    if (received.tooLarge) throw fail("the page has more than " + std::to_string(maxBytes) + " bytes");
    // curl may leave the buffer empty, then the general text for the code serves.
    if (result != CURLE_OK) throw fail(error[0] ? error : curl_easy_strerror(result));
    return std::move(received.page);
}

}  // namespace controls
