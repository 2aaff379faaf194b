#pragma once
// CUISettingCol: the face of a simple dialog as the host describes it before handing it on: title,
// width and height, and up to ten labels and ten buttons with named properties. It only stores and
// returns values.

#include "Formwork/PropertySlots.h"
#include "com/Collection.h"
#include "com/Object.h"

#include <string>

namespace Formwork {

// The default interface _CUISettingCol.
class ICUISettingCol : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{782F6E13-C5C9-11D1-B8BE-006097042D99}");
};

class CUISettingCol final : public com::Object<CUISettingCol, ICUISettingCol> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{5936E6BC-C441-11D1-B8BE-006097042D99}");

    void Init();  // a second call fails with 457
    // Failures of the two adds are shown in a message box; the calls then return normally.
    void AddLabelProp(int32_t lLabelID, com::Variant vaProp, std::string sKey);
    void AddButtonProp(int32_t lButtonID, com::Variant vaProp, std::string sKey);

    void SetDialogTitle(std::string title);
    void SetDialogWidth(int32_t width);
    void SetDialogHeight(int32_t height);
    std::string DialogTitle() const;
    std::string DialogWidth() const;   // decimal text, "-1" when never set
    std::string DialogHeight() const;  // decimal text, "-1" when never set

    // Empty when the ID is not between 1 and LabelCount() or the label lacks the key.
    com::Variant LabelProp(int32_t lLabelID, const std::string& sKey) const;
    // Empty when the ID is not between 1 and ButtonCount(); a key the button lacks fails with 5.
    com::Variant ButtonProp(int32_t lButtonID, const std::string& sKey) const;
    int32_t LabelCount() const;
    int32_t ButtonCount() const;

    // Add the five default entries to the caller's collection; a key already there fails with 457.
    void initLabelCol(com::Ptr<com::Collection>& colLabel);
    void initButtonCol(com::Ptr<com::Collection>& colButton);

    static const com::DispatchTable<CUISettingCol>& Members();

private:
    void RequireInit(const char* source) const;
    void SetDialogValue(const char* key, com::Variant value);
    com::Variant DialogValue(const char* key) const;
    void AddProp(PropertySlots& slots, const char* operation, int32_t lID, com::Variant vaProp, const std::string& sKey);

    bool m_initialized = false;
    com::Ptr<com::Collection> m_dialog = com::Make<com::Collection>();
    PropertySlots m_labels;
    PropertySlots m_buttons;
};

}  // namespace Formwork
