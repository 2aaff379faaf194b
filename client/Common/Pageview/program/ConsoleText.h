#pragma once
// Texts the console front end prints on one line: a caption comes from a host or the command line,
// so its control characters are written as escapes (\n, \r, \t, \xHH, and \\ for the backslash)
// and cannot break the line or drive the person's terminal.

#include <string>
#include <string_view>

namespace Pageview {

std::string ConsoleText(std::string_view text);

}  // namespace Pageview
