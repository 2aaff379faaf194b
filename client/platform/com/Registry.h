#pragma once
// Classes by ProgID and class id. Each library registers its classes when it is loaded (a
// ClassRegistration at namespace scope); CreateObject of a class whose library is not loaded yet
// loads it by the library name of the ProgID ("Panelkit" of "Panelkit.QVTreeview"), taking the
// path only from the installation's registry file.

#include "Error.h"
#include "Ptr.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace com {

struct ClassInfo {
    std::string progId;    // "Library.Class"
    Guid classId;
    Guid defaultInterface;
    Guid typeLibrary;
    bool creatable = true;
    std::function<Ptr<Unknown>()> factory;

    std::string LibraryName() const;  // the part of the ProgID before the first point
};

class Registry {
public:
    static Registry& Instance();

    // Adds a class; a ProgID or class id registered already keeps its first registration and
    // the call returns false.
    bool Register(ClassInfo info);

    Ptr<Unknown> CreateObject(std::string_view progId);  // ProgIDs compare without regard to case
    Ptr<Unknown> CreateObject(const Guid& classId);
    template <class T>
    Ptr<T> Create(std::string_view progId) {  // the new object's face T, or type mismatch
        Ptr<T> face = Query<T>(CreateObject(progId));
        if (!face) throw Error::Runtime(err::TypeMismatch, "Registry", "'" + std::string(progId) + "'");
        return face;
    }

    const ClassInfo* Find(std::string_view progId) const;
    const ClassInfo* Find(const Guid& classId) const;
    std::vector<const ClassInfo*> Classes() const;  // ordered by ProgID

    // The registry file: lines "LibraryName<TAB>path of its shared library", a relative path
    // relative to the file's folder, '#' starts a comment. Unless a file is given here, the file
    // the environment variable DESKCLIENT_REGISTRY names, or else "components.tsv" beside the
    // object model's own library.
    void UseRegistryFile(std::filesystem::path file);
    std::filesystem::path RegistryFile() const;
    std::map<std::string, std::filesystem::path> RegisteredLibraries() const;
    void LoadLibrary(std::string_view libraryName);  // fails with 429 when it is not in the file
    void LoadAllLibraries();

private:
    Registry() = default;
    const ClassInfo* FindOrLoad(std::string_view progId);
    Ptr<Unknown> Instantiate(const ClassInfo& info, const std::string& name);

    mutable std::recursive_mutex m_mutex;  // libraries register from their load-time constructors
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::unordered_map<std::string, ClassInfo*> m_byProgId;  // folded ProgID
    std::unordered_map<Guid, ClassInfo*> m_byClassId;
    std::map<std::string, void*> m_loaded;                   // folded library name -> handle
    std::filesystem::path m_registryFile;
};

// Registers a class when the library that holds it is loaded.
struct ClassRegistration {
    explicit ClassRegistration(ClassInfo info) { Registry::Instance().Register(std::move(info)); }
};

template <class T>
std::function<Ptr<Unknown>()> FactoryOf() {
    return [] { return Ptr<Unknown>(Make<T>()); };
}

}  // namespace com
