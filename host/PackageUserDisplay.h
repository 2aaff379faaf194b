#pragma once
// The host's display object of the package's users: one column, the account path, which is each
// row's key (the package's users need not be on this server).

#include "contracts/IListviewDisplay.h"

#include "controls/ImageList.h"
#include "controls/ListView.h"

namespace deskhost {

class PackageUserDisplay final : public com::Object<PackageUserDisplay, Panelkit::IListviewDisplay> {
public:
    PackageUserDisplay() : m_images(com::Make<controls::ImageList>()) {}

    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem,
                            com::Ptr<controls::ColumnHeaders> pColumnHeaders) override;
    void SetListItemIcon(com::Ptr<controls::ListItem>, com::Ptr<controls::ColumnHeaders>) override {}
    com::Ptr<controls::ListImages> ListImages() override { return m_images->ListImages(); }

    static const com::DispatchTable<PackageUserDisplay>& Members();

private:
    com::Ptr<controls::ImageList> m_images;
};

}  // namespace deskhost
