/*
 * Keeps drag data in a map from format to value, where Empty marks a format that was announced but
 * not filled. GetData calls the renderer for such an entry, then returns what the map holds.
 */
#include "controls/DataObject.h"

namespace controls {

namespace {
int16_t FormatOf(const com::Variant& data) {
    return data.IsString() ? cf::Text : cf::Bitmap;
}
}  // namespace

void DataObject::SetData(const com::Variant& data, std::optional<int16_t> format) {
    if (data.IsMissing() && !format) throw com::Error::Runtime(com::err::InvalidArgument, "DataObject");
    // With no data and format 2, Empty is stored under 2, and GetFormat(2) is true from then on.
    m_data[format.value_or(FormatOf(data))] = data.IsMissing() ? com::Variant() : data;
}

com::Variant DataObject::GetData(int16_t format) {
    const auto found = m_data.find(format);
    if (found == m_data.end())
        throw com::Error::Runtime(com::err::InvalidArgument, "DataObject", "no data in format " + std::to_string(format));
    if (found->second.IsEmpty() && m_renderer) m_renderer(*this, format);
    // Looked up afresh, since the renderer may have changed the map; after a Clear, `found` would
    // dangle.
    return m_data[format];
}

void DataObject::Clear() {
    m_data.clear();
    m_files.clear();
}

const com::DispatchTable<DataObject>& DataObject::Members() {
    static const com::DispatchTable<DataObject> table{
        com::Method(1, "SetData", &DataObject::SetData),
        com::Method(2, "GetData", &DataObject::GetData),
        com::Method(3, "GetFormat", &DataObject::GetFormat),
        com::Method(4, "Clear", &DataObject::Clear),
    };
    return table;
}

}  // namespace controls
