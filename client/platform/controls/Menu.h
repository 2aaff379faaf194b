#pragma once
// Menu: one top-level menu of a form's menu bar, with its item array (the classic control array
// of menu items: one name, the items told apart by index). Placed on the form with Form::Add, in
// menu-bar order; clicking an item raises Click with its index.

#include "controls/Control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

class Menu final : public com::Object<Menu, Control> {
public:
    // caption "&File", items' array name "mnuFileItem", item captions in index order.
    Menu(std::string caption, std::string itemArrayName, std::vector<std::string> itemCaptions)
        : m_caption(std::move(caption)),
          m_itemArrayName(std::move(itemArrayName)),
          m_itemCaptions(std::move(itemCaptions)) {}

    const std::string& Caption() const { return m_caption; }
    const std::string& ItemArrayName() const { return m_itemArrayName; }
    const std::vector<std::string>& ItemCaptions() const { return m_itemCaptions; }
    int16_t Count() const { return static_cast<int16_t>(m_itemCaptions.size()); }
    // The item's caption; an index outside the array fails with error 9.
    const std::string& ItemCaption(int16_t index) const {
        if (index < 0 || index >= Count()) throw com::Error::Runtime(com::err::SubscriptOutOfRange, "Menu");
        return m_itemCaptions[static_cast<std::size_t>(index)];
    }

    // The person picks the item: raises Click when the menu is enabled and visible; an index
    // outside the array fails with error 9.
    void UserClick(int16_t index) {
        ItemCaption(index);
        if (Enabled() && Visible()) Click(index);
    }

    Signal<int16_t /*index*/> Click;

    static const com::DispatchTable<Menu>& Members() {
        static const com::DispatchTable<Menu> table{
            com::Get(com::DISPID_VALUE, "Caption", &Menu::Caption),
            com::Get(1, "Count", &Menu::Count),
            com::Get(2, "ItemCaption", &Menu::ItemCaption),
        };
        return table;
    }

private:
    std::string m_caption;
    std::string m_itemArrayName;
    std::vector<std::string> m_itemCaptions;
};

}  // namespace controls
