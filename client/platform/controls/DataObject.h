#pragma once
// DataObject: the data a drag carries, by clipboard format, with the dragged file names. A format
// declared without data is rendered on demand: GetData asks the drag's source (its OLESetData).

#include "com/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace controls {

// Clipboard formats, numbered as the controls number them.
namespace cf {
inline constexpr int16_t Text = 1;
inline constexpr int16_t Bitmap = 2;
inline constexpr int16_t Files = 15;
inline constexpr int16_t Rtf = -16639;
}  // namespace cf

class IDataObject : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{2334D2B2-713E-11CF-8AE5-00AA00C00905}");
};

class DataObject final : public com::Object<DataObject, IDataObject> {
public:
    using Renderer = std::function<void(DataObject&, int16_t format)>;

    // With no data, declares the format for rendering on demand.
    void SetData(const com::Variant& data = com::Variant::Missing(), std::optional<int16_t> format = std::nullopt);
    com::Variant GetData(int16_t format);  // a format not held fails with error 5
    bool GetFormat(int16_t format) const { return m_data.contains(format); }
    void Clear();
    std::vector<std::string>& Files() { return m_files; }

    void SetRenderer(Renderer renderer) { m_renderer = std::move(renderer); }  // the drag source's OLESetData

    static const com::DispatchTable<DataObject>& Members();

private:
    std::map<int16_t, com::Variant> m_data;  // Empty = declared, not rendered yet
    std::vector<std::string> m_files;
    Renderer m_renderer;
};

}  // namespace controls
