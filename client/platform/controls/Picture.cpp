/*
 * Makes pictures of two kinds through one constructor: image bytes with a format, or a stock name
 * alone. The factories check their input, so one side is filled and the other left empty, and the
 * name alone tells the kinds apart. FromFile only reads and names the format, then leaves the
 * checks to FromBytes.
 */
#include "controls/Picture.h"

#include <fstream>
#include <iterator>

namespace controls {

namespace {
constexpr int32_t FileNotFound = 53;

std::string FormatOfExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The extension comes with its dot: "a.PNG" gives ".PNG", then "PNG" before folding. A name
    // without extension gives an empty format, which FromBytes refuses.
    if (!extension.empty()) extension.erase(0, 1);
    return com::FoldCase(extension);
}
}  // namespace

Picture::Picture(std::vector<uint8_t> bytes, std::string format, std::string stockName)
    : m_bytes(std::move(bytes)), m_format(std::move(format)), m_stockName(std::move(stockName)) {}

com::Ptr<Picture> Picture::FromBytes(std::vector<uint8_t> bytes, std::string format) {
    if (bytes.empty() || format.empty())
        throw com::Error::Runtime(com::err::InvalidArgument, "Picture", "a picture needs image bytes and a format");
    // The empty stock name is what makes IsStock false.
    return com::Make<Picture>(std::move(bytes), com::FoldCase(format), std::string());
}

com::Ptr<Picture> Picture::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw com::Error(FileNotFound, "Picture", "File not found: " + file.string());
    // Stream buffer iterators take the bytes as they are, whitespace included. An empty file gives
    // an empty vector and so fails in FromBytes.
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return FromBytes(std::move(bytes), FormatOfExtension(file));
}

com::Ptr<Picture> Picture::Stock(std::string name) {
    if (name.empty()) throw com::Error::Runtime(com::err::InvalidArgument, "Picture", "a stock picture needs a name");
    return com::Make<Picture>(std::vector<uint8_t>(), std::string(), std::move(name));
}

const com::DispatchTable<Picture>& Picture::Members() {
    static const com::DispatchTable<Picture> table{
        com::Get(1, "Format", &Picture::Format),
        com::Get(2, "StockName", &Picture::StockName),
        com::Get(3, "IsStock", &Picture::IsStock),
        com::Get(4, "Size", &Picture::Size),
    };
    return table;
}

}  // namespace controls
