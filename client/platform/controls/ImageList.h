#pragma once
// ImageList: pictures by key and position, which tree and list controls show by key. Keys are
// unique (35602), compared without regard to case; a missing key or position fails with 35601.
// ListImages() is its collection face.

#include "controls/KeyIndex.h"
#include "controls/ListImage.h"
#include "controls/Signal.h"

#include "com/TextFold.h"

#include <unordered_map>
#include <vector>

namespace controls {

class ListImages;

class ImageList final : public com::Object<ImageList> {
public:
    com::Ptr<controls::ListImages> ListImages();

    // Adds at the 1-based index (default: the end); an index beyond count + 1 fails with 35600.
    com::Ptr<ListImage> Add(std::optional<int32_t> index, const std::string& key, com::Ptr<Picture> picture);
    com::Ptr<ListImage> Item(const com::Variant& indexOrKey) const;
    com::Ptr<ListImage> Find(std::string_view key) const;  // nothing when absent
    bool Exists(const com::Variant& indexOrKey) const;
    void Remove(const com::Variant& indexOrKey);
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(m_images.size()); }

    int32_t ImageWidth() const { return m_imageWidth; }  // pixels; default 16
    int32_t ImageHeight() const { return m_imageHeight; }
    void SetImageSize(int32_t width, int32_t height);

    Signal<> Changed;  // an image was added or removed

    static const com::DispatchTable<ImageList>& Members();

private:
    std::size_t PositionOf(const com::Variant& indexOrKey) const;  // 0-based; 35601 when absent
    void Renumber(std::size_t from);

    std::vector<com::Ptr<ListImage>> m_images;
    KeyIndex<ListImage> m_byKey;
    int32_t m_imageWidth = 16;
    int32_t m_imageHeight = 16;
};

// ListImages: the collection face of an image list.
class ListImages final : public com::Object<ListImages> {
public:
    explicit ListImages(com::Ptr<ImageList> owner) : m_owner(std::move(owner)) {}

    com::Ptr<ListImage> Add(std::optional<int32_t> index, std::optional<std::string> key, com::Ptr<Picture> picture) {
        return m_owner->Add(index, key.value_or(""), std::move(picture));
    }
    com::Ptr<ListImage> Item(const com::Variant& indexOrKey) const { return m_owner->Item(indexOrKey); }
    bool Exists(const com::Variant& indexOrKey) const { return m_owner->Exists(indexOrKey); }
    void Remove(const com::Variant& indexOrKey) { m_owner->Remove(indexOrKey); }
    void Clear() { m_owner->Clear(); }
    int32_t Count() const { return m_owner->Count(); }

    static const com::DispatchTable<ListImages>& Members();

private:
    com::Ptr<ImageList> m_owner;
};

}  // namespace controls
