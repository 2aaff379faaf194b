#pragma once
// Text put into a page as text, never as markup: & < > " written as their entities.

#include <string>
#include <string_view>

namespace controls {

std::string EscapedHtml(std::string_view text);

}  // namespace controls
