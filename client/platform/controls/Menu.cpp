/*
 * Checks item indexes, raises the one Click that all items share, and publishes caption and count
 * through the dispatch table.
 */
#include "controls/Menu.h"

#include "com/KeepAlive.h"

namespace controls {

const std::string& Menu::ItemCaption(int16_t index) const {
    if (index < 0 || index >= Count()) throw com::Error::Runtime(com::err::SubscriptOutOfRange, "Menu");
    return m_items[static_cast<std::size_t>(index)];
}

void Menu::UserClick(int16_t index) {
    // Called only for its range check, so a bad index throws even while the menu is disabled or
    // hidden.
    ItemCaption(index);
    if (!Enabled() || !Visible()) return;
    const com::KeepAlive alive(this);  // a handler may unload the form holding the menu
    Click(index);
}

const com::DispatchTable<Menu>& Menu::Members() {
    static const com::DispatchTable<Menu> table{
        com::Get(com::DISPID_VALUE, "Caption", &Menu::Caption),
        com::Let(com::DISPID_VALUE, "Caption", &Menu::SetCaption),
        com::Get(1, "Count", &Menu::Count),
    };
    return table;
}

}  // namespace controls
