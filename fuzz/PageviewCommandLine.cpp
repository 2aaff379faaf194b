// The pageview program's command line: the input is the arguments separated by NULs. A command
// line gives an address or fails with error 5.
#include "FuzzInput.h"

#include "CommandLine.h"

#include "com/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = fuzz::Split(fuzz::Text(data, size), '\0');
    try {
        const Pageview::CommandLine line = Pageview::CommandLine::Parse(args);
        FUZZ_CHECK(!line.url.starts_with("--"));
    } catch (const com::Error& e) {
        FUZZ_CHECK(e.Number() == com::err::InvalidArgument);
    }
    return 0;
}
