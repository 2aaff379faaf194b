// Case folding on arbitrary bytes: the input is two texts split at the first NUL. Texts equal
// without regard to case hash alike and compare as equal, and a text equals its folded form.
#include "FuzzInput.h"

#include "com/TextFold.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t cut = input.find('\0');
    const std::string_view a = input.substr(0, cut);
    const std::string_view b = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    const com::NoCaseHash hash;
    const std::string folded = com::FoldCase(a);
    FUZZ_CHECK(com::FoldCase(folded) == folded);
    FUZZ_CHECK(com::EqualsNoCase(a, folded));
    FUZZ_CHECK(hash(a) == hash(folded));
    const bool equal = com::EqualsNoCase(a, b);
    FUZZ_CHECK(equal == com::EqualsNoCase(b, a));
    FUZZ_CHECK(equal == (com::CompareNoCase(a, b) == 0));
    FUZZ_CHECK(!equal || hash(a) == hash(b));
    FUZZ_CHECK(com::CompareNoCase(a, b) == -com::CompareNoCase(b, a));
    return 0;
}
