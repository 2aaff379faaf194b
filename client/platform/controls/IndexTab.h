#pragma once
// IndexTab: a tab strip with one page per caption; Caption "Resources|Controls" names two pages.
// Changing the current page raises Switch with the old and new page indexes (from 0); a handler
// may cancel.

#include "controls/Control.h"

namespace controls {

class IndexTab final : public com::Object<IndexTab, Control> {
public:
    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption);  // pages beyond the new captions lose their controls
    std::vector<std::string> Captions() const;
    int16_t PageCount() const { return static_cast<int16_t>(m_pages.size()); }
    int16_t CurrTab() const { return m_current; }
    void SetCurrTab(int16_t page);  // a page that does not exist fails with 380

    // Places a control on a page.
    void Add(int16_t page, com::Ptr<Control> child);
    std::vector<com::Ptr<Control>> PageControls(int16_t page) const;
    std::vector<com::Ptr<Control>> Children() const override;

    void UserClickTab(int16_t page) { SetCurrTab(page); }

    Signal<int16_t /*oldTab*/, int16_t /*newTab*/, bool& /*cancel*/> Switch;

    static const com::DispatchTable<IndexTab>& Members();

private:
    std::string m_caption;
    std::vector<std::vector<com::Ptr<Control>>> m_pages{1};
    int16_t m_current = 0;
};

}  // namespace controls
