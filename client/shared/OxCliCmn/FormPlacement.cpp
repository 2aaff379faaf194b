#include "OxCliCmn/FormPlacement.h"

#include "OxCliCmn/ReportError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace OxCliCmn {

namespace {
constexpr std::string_view kModule = "OxCliCmn";
constexpr int32_t kFarthest = 15 << 20;  // twips from the desktop's origin; farther is no place
constexpr int32_t kSmallest = 15;        // a window at least a pixel wide and high

std::string NameOf(const controls::Form& form) { return form.Name() + ".Placement"; }

// Four whole numbers separated by commas, each within reach; anything else is no placement.
std::optional<std::array<int32_t, 4>> Parse(std::string_view text) {
    std::array<int32_t, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = i + 1 < values.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(0, comma);
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        if (failure != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (values[i] < (i < 2 ? -kFarthest : kSmallest) || values[i] > kFarthest) return std::nullopt;
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    return values;
}
}  // namespace

void RestorePlacement(controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                      const com::Ptr<ox::Session>& session) {
    if (!mainWindow || form.Name().empty()) return;
    std::optional<std::array<int32_t, 4>> kept;
    try {
        const com::Ptr<ox::Settings> settings = mainWindow->Settings();
        const std::string name = NameOf(form);
        if (!settings || !settings->Exists(name)) return;
        const com::Variant stored = settings->Item(name);
        if (stored.IsString()) kept = Parse(stored.ToString());
    } catch (const std::exception& failure) {
        ReportError(session, com::Error::From(failure), kModule, "RestorePlacement", "");
    }
    if (!kept) return;
    const bool sizable = form.Border() == controls::BorderStyle::Sizable;
    form.SetStartUp(controls::StartUpPosition::Manual);
    form.Move(static_cast<float>((*kept)[0]), static_cast<float>((*kept)[1]),
              sizable ? static_cast<float>((*kept)[2]) : form.Width(), sizable ? static_cast<float>((*kept)[3]) : form.Height());
}

void KeepPlacement(const controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                   const com::Ptr<ox::Session>& session) {
    if (!mainWindow || form.Name().empty()) return;
    const auto whole = [](float twips) { return std::to_string(static_cast<int32_t>(twips)); };
    const std::string text =
        whole(form.Left()) + "," + whole(form.Top()) + "," + whole(form.Width()) + "," + whole(form.Height());
    try {
        if (const com::Ptr<ox::Settings> settings = mainWindow->Settings()) settings->SetItem(NameOf(form), com::Variant(text));
    } catch (const std::exception& failure) {
        ReportError(session, com::Error::From(failure), kModule, "KeepPlacement", "");
    }
}

}  // namespace OxCliCmn
