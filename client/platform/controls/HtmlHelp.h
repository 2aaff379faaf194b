#pragma once
// HtmlHelp: opens a compiled help file at a topic. Every call is recorded and handed to the user
// driver when one is installed; like the system's help call it reports no failure.

#include "controls/UserDriver.h"

#include <vector>

namespace controls {

class HtmlHelp {
public:
    static constexpr int32_t DisplayTopic = 0;

    static void Show(const std::string& file, int32_t command, const std::string& topic);
    static const std::vector<HelpRequest>& Calls();  // every call so far, in order
    static void ClearCalls();
};

}  // namespace controls
