// The ".qop" object package reader on any file: a package whose every entry and user can be read,
// or a com::Error.
#include "FuzzInput.h"

#include "server/ContentServer.h"

#include "com/Error.h"

#include "interfaces/ObjectPackage.h"
#include "interfaces/PackageContents.h"
#include "interfaces/PackageEntry.h"
#include "interfaces/PackageEntryList.h"
#include "interfaces/PackageUserData.h"
#include "interfaces/UserNode.h"
#include "interfaces/UserNodeList.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
// Walks the tree depth first, ending at entries without children. Looking an entry up by its GUID
// must give the very object the list holds, not an equal copy.
void ReadEntries(ox::PackageContents& contents, const com::Ptr<ox::PackageEntryList>& list) {
    for (int32_t i = 0; i < list->Count(); ++i) {
        const auto entry = list->Item(i);
        FUZZ_CHECK(contents.Entry(entry->Guid()).SameObject(entry));
        FUZZ_CHECK(entry->Kind() != 0);
        ReadEntries(contents, entry->Children());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers running side by side off each other's file; being static, the
    // path is built once and reused for every input.
    static const auto file = std::filesystem::temp_directory_path() / ("fuzz-package-" + std::to_string(::getpid()) + ".qop");
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before OpenPackage reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto package = outside::OpenPackage(file);
        const auto contents = package->Contents();
        for (const auto& group : {contents->Pages(), contents->Postings(), contents->Resources(), contents->Templates(),
                                  contents->UserRights()})
            ReadEntries(*contents, group);
        const auto users = package->UserData()->Users();
        // The path is read only to run the conversion; its text is not checked.
        for (int32_t i = 0; i < users->Count(); ++i) users->Item(i)->AccountPath();
    } catch (const com::Error&) {
    }
    return 0;
}
