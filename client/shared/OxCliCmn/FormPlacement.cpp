/*
 * Writes a form's position and size as one text into the host's settings, and reads it back to
 * move the form there. Both functions do nothing without a main window or a form name, and report
 * a standard exception from the store instead of passing it on.
 */
#include "OxCliCmn/FormPlacement.h"

#include "OxCliCmn/ReportError.h"

#include "controls/WindowPlace.h"

#include <optional>
#include <string>
#include <string_view>

namespace OxCliCmn {

namespace {
constexpr std::string_view kModule = "OxCliCmn";

std::string NameOf(const controls::Form& form) { return form.Name() + ".Placement"; }
}  // namespace

void RestorePlacement(controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                      const com::Ptr<ox::Session>& session) {
    if (!mainWindow || form.Name().empty()) return;
    // Stays empty when the stored value is no string or the store fails, and the form is then left
    // untouched.
    std::optional<controls::WindowPlace> kept;
    try {
        const com::Ptr<ox::Settings> settings = mainWindow->Settings();
        const std::string name = NameOf(form);
        if (!settings || !settings->Exists(name)) return;
        const com::Variant stored = settings->Item(name);
        if (stored.IsString()) kept = controls::ParseWindowPlace(stored.ToString());
    } catch (const std::exception& failure) {
        ReportError(session, com::Error::From(failure), kModule, "RestorePlacement", "");
    }
    if (!kept) return;
    const bool sizable = form.Border() == controls::BorderStyle::Sizable;
    // Set only once a place is known, so a form without one keeps its own start-up position.
    form.SetStartUp(controls::StartUpPosition::Manual);
    // A stored 100,200,6000,4000 moves a fixed 3000 by 2000 form to 100,200 and leaves its size
    // alone.
    form.Move(static_cast<float>(kept->left), static_cast<float>(kept->top),
              sizable ? static_cast<float>(kept->width) : form.Width(), sizable ? static_cast<float>(kept->height) : form.Height());
}

void KeepPlacement(const controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                   const com::Ptr<ox::Session>& session) {
    if (!mainWindow || form.Name().empty()) return;
    // The cast cuts off the fraction: 1200.75 is kept as 1200.
    const auto whole = [](float twips) { return static_cast<int32_t>(twips); };
    const std::string text =
        controls::TextOf({whole(form.Left()), whole(form.Top()), whole(form.Width()), whole(form.Height())});
    try {
        if (const com::Ptr<ox::Settings> settings = mainWindow->Settings()) settings->SetItem(NameOf(form), com::Variant(text));
    } catch (const std::exception& failure) {
        ReportError(session, com::Error::From(failure), kModule, "KeepPlacement", "");
    }
}

}  // namespace OxCliCmn
