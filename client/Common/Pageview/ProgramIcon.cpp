#include "ProgramIcon.h"

#include <string_view>

namespace Pageview {

namespace {
// A report sheet with a magnifier: the program ships as one file, so its icon lives in it.
constexpr std::string_view kIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)"
    R"(<rect x="5" y="3" width="18" height="24" rx="1" fill="#fff" stroke="#345" stroke-width="1.5"/>)"
    R"(<path d="M9 9h10M9 13h10M9 17h6" stroke="#68a" stroke-width="1.5"/>)"
    R"(<circle cx="21" cy="21" r="5" fill="#def" stroke="#345" stroke-width="2"/>)"
    R"(<path d="M25 25l4 4" stroke="#345" stroke-width="3" stroke-linecap="round"/></svg>)";
}  // namespace

com::Ptr<controls::Picture> ProgramIcon() {
    return controls::Picture::FromBytes(std::vector<uint8_t>(kIconSvg.begin(), kIconSvg.end()), "svg");
}

}  // namespace Pageview
