#pragma once
// The parts of a page address the headless browser needs: its scheme, compared in lower case as
// browsers do ("FILE:", "Http:"), and for a file: address the local path it names, without the
// query and fragment that belong to the address and not to the file.

#include <optional>
#include <string>
#include <string_view>

namespace controls {

// "HTTP://host/a" -> "http"; empty when the address has no scheme.
std::string SchemeOf(std::string_view url);

// "file:///tmp/a%20b.html#part" -> "/tmp/a b.html"; nothing for any other scheme.
std::optional<std::string> FilePathOf(std::string_view url);

}  // namespace controls
