/*
 * Both ways of pressing the button, by the person and by code, end in DoClick, which raises Click.
 * The table publishes DoClick as the Click method, so a late-bound call skips the enabled and
 * visible test that UserClick makes.
 */
#include "controls/CommandButton.h"

#include "com/KeepAlive.h"

namespace controls {

void CommandButton::UserClick() {
    if (Enabled() && Visible()) DoClick();
}

void CommandButton::DoClick() {
    const com::KeepAlive alive(this);  // a handler may unload the form holding the button
    Click();
}

const com::DispatchTable<CommandButton>& CommandButton::Members() {
    static const com::DispatchTable<CommandButton> table{
        com::Get(com::DISPID_VALUE, "Caption", &CommandButton::Caption),
        com::Let(com::DISPID_VALUE, "Caption", &CommandButton::SetCaption),
        com::Get(1, "Default", &CommandButton::Default),
        com::Let(1, "Default", &CommandButton::SetDefault),
        com::Get(2, "Cancel", &CommandButton::Cancel),
        com::Let(2, "Cancel", &CommandButton::SetCancel),
        com::Method(3, "Click", &CommandButton::DoClick),
    };
    return table;
}

}  // namespace controls
