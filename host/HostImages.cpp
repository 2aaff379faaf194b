#include "host/HostImages.h"

#include "controls/Picture.h"

#include <array>
#include <string>

namespace deskhost {

namespace {

// Every key the node icons use, without its "_NR" form.
constexpr std::string_view kImageKeys[]{
    "Server", "Channel", "ChannelSel", "ImportantChannel", "ImportantChannelSel", "ResourceGallery",
    "ResourceGallerySel", "ControlGallery", "ControlGallerySel", "TemplateGallery", "TemplateGallerySel", "Folder",
    "FolderSel", "Control", "UserRoleGallery", "UserRoleGallerySel", "Administrators", "Authors", "Editors",
    "Moderators", "Resource Managers", "Template Designers", "Subscribers", "Template", "New", "Saved", "Waiting",
    "Approved", "Declined", "Published", "Expired", "Page Expired", "Page Deleted", "RECYCLE", "RECYCLE_NONEMPTY",
    "application/x-octetstream"};

// Keys the front end draws from the style's own pictures; every other key is a stock picture of
// its own name, which the front end shows as a lettered tile.
struct StockPicture {
    std::string_view key;
    std::string_view stock;
};
constexpr std::array kStockPictures{
    StockPicture{"Server", "Computer"},  StockPicture{"Channel", "Folder"},
    StockPicture{"ChannelSel", "FolderSel"}, StockPicture{"Folder", "Folder"},
    StockPicture{"FolderSel", "FolderSel"},  StockPicture{"application/x-octetstream", "Document"},
};

std::string StockNameOf(std::string_view key) {
    for (const StockPicture& picture : kStockPictures)
        if (picture.key == key) return std::string(picture.stock);
    return std::string(key);
}

void AddImage(controls::ImageList& images, const std::string& key) {
    if (!images.Exists(com::Variant(key))) images.Add(std::nullopt, key, controls::Picture::Stock(StockNameOf(key)));
}

}  // namespace

com::Ptr<controls::ImageList> MakeHostImages() {
    auto images = com::Make<controls::ImageList>();
    for (std::string_view key : kImageKeys) {
        AddImage(*images, std::string(key));
        AddImage(*images, std::string(key) + "_NR");
    }
    return images;
}

}  // namespace deskhost
