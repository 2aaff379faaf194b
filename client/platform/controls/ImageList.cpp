/*
 * Keeps the images in a vector, which gives their order and holds references to them, and beside
 * it a key index of plain pointers into the same images. Each image also stores its own 1-based
 * index, so a key leads to a position without a search. Adding and removing therefore update the
 * vector and the key index, renumber the images from the changed place on, and raise Changed last,
 * when all three agree. The dispatch tables at the end expose this to late-bound callers, mostly
 * through ListImages, which forwards to the list.
 */
#include "controls/ImageList.h"

#include "controls/ControlErrors.h"

namespace controls {

// Makes a new face on each call; it holds a reference to the list, so the list outlives it.
com::Ptr<controls::ListImages> ImageList::ListImages() { return com::Make<controls::ListImages>(com::Ptr<ImageList>(this)); }

com::Ptr<ListImage> ImageList::Add(std::optional<int32_t> index, const std::string& key, com::Ptr<Picture> picture) {
    // All checks come before the first change, so a refused image leaves the list as it was and
    // raises nothing.
    if (!picture) throw com::Error::Runtime(com::err::InvalidArgument, "ImageList", "a list image needs a picture");
    const int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1) throw err::Raise(err::IndexOutOfBounds, "ImageList");
    if (!key.empty() && m_byKey.contains(key)) throw com::Error::Runtime(err::KeyNotUnique, "ImageList");
    auto image = com::Make<ListImage>(key, std::move(picture));
    // With three images and index 2, the new one goes in at offset 1 and the old second and third
    // become 3 and 4.
    m_images.insert(m_images.begin() + (at - 1), image);
    // The index keeps only a view of the key, so it must be taken from the image's text, not from
    // the parameter. Images without a key are left out, so several may have none.
    if (!key.empty()) m_byKey.emplace(image->Key(), image.Get());
    Renumber(static_cast<std::size_t>(at - 1));
    Changed();
    return image;
}

std::size_t ImageList::PositionOf(const com::Variant& indexOrKey) const {
    // A string is looked up as a key even when it holds digits: "2" is the key "2", not the second
    // image.
    if (indexOrKey.IsString()) {
        const auto found = m_byKey.find(std::string_view(indexOrKey.StringValue()));
        if (found == m_byKey.end()) throw com::Error::Runtime(err::ElementNotFound, "ImageList");
        return static_cast<std::size_t>(found->second->Index() - 1);
    }
    const int32_t index = indexOrKey.ToLong();
    if (index < 1 || index > Count()) throw com::Error::Runtime(err::ElementNotFound, "ImageList");
    return static_cast<std::size_t>(index - 1);
}

com::Ptr<ListImage> ImageList::Item(const com::Variant& indexOrKey) const { return m_images[PositionOf(indexOrKey)]; }

com::Ptr<ListImage> ImageList::Find(std::string_view key) const {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : com::Ptr<ListImage>(found->second);
}

bool ImageList::Exists(const com::Variant& indexOrKey) const {
    if (indexOrKey.IsString()) return m_byKey.contains(std::string_view(indexOrKey.StringValue()));
    const int32_t index = indexOrKey.ToLong();
    return index >= 1 && index <= Count();
}

void ImageList::Remove(const com::Variant& indexOrKey) {
    const std::size_t position = PositionOf(indexOrKey);
    // The key entry goes first, since erasing from the vector may free the image whose text and
    // address the entry holds.
    if (!m_images[position]->Key().empty()) m_byKey.erase(std::string_view(m_images[position]->Key()));
    m_images.erase(m_images.begin() + static_cast<std::ptrdiff_t>(position));
    Renumber(position);
    Changed();
}

void ImageList::Clear() {
    // Clearing an empty list raises no Changed.
    if (m_images.empty()) return;
    m_byKey.clear();
    m_images.clear();
    Changed();
}

void ImageList::SetImageSize(int32_t width, int32_t height) {
    m_imageWidth = width;
    m_imageHeight = height;
    // Raised even when the size stays the same.
    Changed();
}

void ImageList::Renumber(std::size_t from) {
    // Images before the given offset keep their numbers, so the cost is that of the tail.
    for (std::size_t i = from; i < m_images.size(); ++i) m_images[i]->m_index = static_cast<int32_t>(i + 1);
}

const com::DispatchTable<ListImage>& ListImage::Members() {
    // Tag has one number for reading and writing, told apart by Get and Let.
    static const com::DispatchTable<ListImage> table{
        com::Get(1, "Key", &ListImage::Key),
        com::Get(2, "Index", &ListImage::Index),
        com::Get(3, "Picture", &ListImage::PictureMember),
        com::Get(4, "Tag", &ListImage::Tag),
        com::Let(4, "Tag", &ListImage::SetTag),
    };
    return table;
}

const com::DispatchTable<ImageList>& ImageList::Members() {
    static const com::DispatchTable<ImageList> table{
        com::Get(1, "ListImages", &ImageList::ListImages),
        com::Get(2, "ImageWidth", &ImageList::ImageWidth),
        com::Get(3, "ImageHeight", &ImageList::ImageHeight),
    };
    return table;
}

const com::DispatchTable<ListImages>& ListImages::Members() {
    // DISPID_VALUE makes Item the default member, used when a caller indexes the collection
    // without naming one.
    static const com::DispatchTable<ListImages> table{
        com::Method(1, "Add", &ListImages::Add),
        com::Get(com::DISPID_VALUE, "Item", &ListImages::Item),
        com::Get(2, "Count", &ListImages::Count),
        com::Method(3, "Remove", &ListImages::Remove),
        com::Method(4, "Clear", &ListImages::Clear),
        com::Method(5, "Exists", &ListImages::Exists),
    };
    return table;
}

}  // namespace controls
