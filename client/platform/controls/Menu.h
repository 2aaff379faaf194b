#pragma once
// Menu: a top-level menu of a form with its item array (the items share one Click handler, which
// receives the item's index from 0). Captions keep their access-key ampersands.

#include "controls/Control.h"

namespace controls {

class Menu final : public com::Object<Menu, Control> {
public:
    Menu(std::string caption, std::string itemArrayName, std::vector<std::string> items)
        : m_caption(std::move(caption)), m_itemArrayName(std::move(itemArrayName)), m_items(std::move(items)) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { Update(m_caption, std::move(caption)); }
    const std::string& ItemArrayName() const { return m_itemArrayName; }  // "mnuFileItem"
    const std::vector<std::string>& ItemCaptions() const { return m_items; }
    int16_t Count() const { return static_cast<int16_t>(m_items.size()); }
    const std::string& ItemCaption(int16_t index) const;  // an index out of range fails with 9

    // The person picks item index (ignored while the menu is disabled).
    void UserClick(int16_t index);

    Signal<int16_t /*index*/> Click;

    static const com::DispatchTable<Menu>& Members();

private:
    std::string m_caption;
    std::string m_itemArrayName;
    std::vector<std::string> m_items;
};

}  // namespace controls
