/*
 * Lists the file options class without a factory and publishes its two text properties for
 * dispatch, backed by the plain getters and setters in the class.
 */
#include "itemselect/CItemSelectFile.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
// Listed, but only an item-selection control makes one.
const com::ClassRegistration registration({"Panelkit.CItemSelectFile", CItemSelectFile::CLSID, _CItemSelectFile::IID,
                                           kTypeLibrary, false, nullptr});
}  // namespace

const com::DispatchTable<CItemSelectFile>& CItemSelectFile::Members() {
    // Each property's Get and Let share a number, so the kind of call, not the number, decides
    // between reading and writing.
    static const com::DispatchTable<CItemSelectFile> table{
        com::Get(1, "DefaulFileExtensions", &CItemSelectFile::DefaulFileExtensions),
        com::Let(1, "DefaulFileExtensions", &CItemSelectFile::SetDefaulFileExtensions),
        com::Get(2, "FileExtensionFilter", &CItemSelectFile::FileExtensionFilter),
        com::Let(2, "FileExtensionFilter", &CItemSelectFile::SetFileExtensionFilter),
    };
    return table;
}

}  // namespace Panelkit
