#pragma once
// Picture: the picture object the controls show (an image list entry, a form icon): image bytes
// with their format, or a named stock picture that the front end draws itself. Immutable once
// made.

#include "com/Object.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace controls {

class IPictureDisp : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{7BF80981-BF32-101A-8BBB-00AA00300CAB}");
};

class Picture final : public com::Object<Picture, IPictureDisp> {
public:
    // Image bytes in a format named by its usual file extension in lower case ("png", "bmp",
    // "ico", "gif", "jpg", "svg"); empty bytes or an empty format fail with error 5.
    static com::Ptr<Picture> FromBytes(std::vector<uint8_t> bytes, std::string format);
    // The file's bytes, the format taken from its extension; a missing file fails with 53.
    static com::Ptr<Picture> FromFile(const std::filesystem::path& file);
    // A stock picture named by the front end's own name for it ("Folder", "Document"); an empty
    // name fails with error 5.
    static com::Ptr<Picture> Stock(std::string name);

    bool IsStock() const { return !m_stockName.empty(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }  // empty for a stock picture
    const std::string& Format() const { return m_format; }         // empty for a stock picture
    const std::string& StockName() const { return m_stockName; }   // empty for image bytes
    int32_t Size() const { return static_cast<int32_t>(m_bytes.size()); }

    static const com::DispatchTable<Picture>& Members();  // Format, StockName, IsStock, Size

    // Use the factories above; com::Make needs the constructor public.
    Picture(std::vector<uint8_t> bytes, std::string format, std::string stockName);

private:
    std::vector<uint8_t> m_bytes;
    std::string m_format;
    std::string m_stockName;
};

}  // namespace controls
