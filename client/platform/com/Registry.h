#pragma once
// Classes by ProgID and class id. Each library registers its classes when it is loaded (a
// ClassRegistration at namespace scope); CreateObject of a class whose library is not loaded yet
// loads it by the library name of the ProgID ("Panelkit" of "Panelkit.QVTreeview"), taking the
// path only from the installation's registry file. A library the registry file names a serving
// program for is created in that program's process (through the transport library, loaded on
// demand), except in the program itself.

#include "Error.h"
#include "Ptr.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
    Guid eventsInterface{};  // the outgoing interface its objects raise events on; none when null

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

    // The registry file: lines "LibraryName<TAB>path of its shared library", optionally followed
    // by "<TAB>path of the program that serves its classes"; a relative path is relative to the
    // file's folder, '#' starts a comment. Unless a file is given here, the file the environment
    // variable DESKCLIENT_REGISTRY names, or else "components.tsv" beside the object model's own
    // library.
    void UseRegistryFile(std::filesystem::path file);
    std::filesystem::path RegistryFile() const;
    std::map<std::string, std::filesystem::path> RegisteredLibraries() const;  // by folded name
    std::map<std::string, std::filesystem::path> ServingPrograms() const;      // by folded name
    // The program serving the library's classes, or empty when they are made in-process here.
    std::filesystem::path ServingProgram(std::string_view libraryName) const;

    // Called by a serving program: the library's classes are made here, not asked of a server.
    void ServeInThisProcess(std::string_view libraryName);
    // Makes an object of a served class ("Library.Class" or a class id in braces) in its server's
    // process; the transport library installs it when loaded.
    using RemoteCreator = std::function<Ptr<Unknown>(const std::string& libraryName, const std::string& classRef)>;
    void SetRemoteCreator(RemoteCreator creator);
    static constexpr std::string_view kTransportLibrary = "DeskRemote";  // its registry file name
    void LoadLibrary(std::string_view libraryName);  // fails with 429 when it is not in the file
    void LoadAllLibraries();

private:
    Registry() = default;
    const ClassInfo* FindOrLoad(std::string_view progId);
    Ptr<Unknown> Instantiate(const ClassInfo& info, const std::string& name);
    std::map<std::string, std::filesystem::path> ReadColumn(std::size_t column) const;
    Ptr<Unknown> CreateServed(const std::string& libraryName, const std::string& classRef);

    mutable std::recursive_mutex m_mutex;  // libraries register from their load-time constructors
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::unordered_map<std::string, ClassInfo*> m_byProgId;  // folded ProgID
    std::unordered_map<Guid, ClassInfo*> m_byClassId;
    std::map<std::string, void*> m_loaded;                   // folded library name -> handle
    std::filesystem::path m_registryFile;
    std::vector<std::string> m_servedHere;                   // folded library names
    RemoteCreator m_remoteCreator;
    mutable std::optional<std::map<std::string, std::filesystem::path>> m_servingPrograms;  // read once per file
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
