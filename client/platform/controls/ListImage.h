/*
 * Pairs a key with a picture, both given at construction and without a setter, and carries a free
 * tag and an index.
 */
#pragma once
// ListImage: one picture of an image list, with its key and 1-based position.

#include "controls/Picture.h"

namespace controls {

class ListImage final : public com::Object<ListImage> {
public:
    ListImage(std::string key, com::Ptr<controls::Picture> picture) : m_key(std::move(key)), m_picture(std::move(picture)) {}

    const std::string& Key() const { return m_key; }
    const com::Ptr<controls::Picture>& Picture() const { return m_picture; }
    int32_t Index() const { return m_index; }
    const com::Variant& Tag() const { return m_tag; }
    void SetTag(com::Variant tag) { m_tag = std::move(tag); }

    static const com::DispatchTable<ListImage>& Members();

private:
    friend class ImageList;
    // Same pointer as Picture, widened to the general com::Unknown type.
    com::Ptr<com::Unknown> PictureMember() const { return m_picture; }

    std::string m_key;
    com::Ptr<controls::Picture> m_picture;
    com::Variant m_tag;
    // Stays 0 until the friend ImageList writes it; no member here does.
    int32_t m_index = 0;
};

}  // namespace controls
