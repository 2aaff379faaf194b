// Guid::Parse on any text: a clear error 5, or a GUID that prints back as the same text.
#include "FuzzInput.h"

#include "com/Error.h"
#include "com/Guid.h"
#include "com/TextFold.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    com::Guid tried;
    const bool parsed = com::Guid::TryParse(text, tried);
    try {
        const com::Guid guid = com::Guid::Parse(text);
        FUZZ_CHECK(parsed && guid == tried);
        FUZZ_CHECK(com::EqualsNoCase(guid.ToString(), text));
        FUZZ_CHECK(com::Guid::Parse(guid.ToString()) == guid);
    } catch (const com::Error& e) {
        FUZZ_CHECK(!parsed && e.Number() == com::err::InvalidArgument);
    }
    return 0;
}
