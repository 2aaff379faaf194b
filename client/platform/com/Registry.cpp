/*
 * Keeps class descriptions by folded ProgID and by class id, and creates objects from them: in
 * this process through the class's factory, or in a server's process through the installed remote
 * creator. Creation by ProgID first asks whether a program serves the library, then looks the
 * class up, loading its library if need be, and last runs the factory. Loading a library registers
 * its classes as a side effect, so a lookup that missed is repeated after the load. The lock
 * guards the tables and is let go before the registry file is read, a library is opened or a
 * factory runs.
 */
#include "Registry.h"

#include "Error.h"
#include "TextFold.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace com {

namespace {
const char* const kSource = "Registry";

const char* const kRegistryVariable = "DESKCLIENT_REGISTRY";

// Beside this library: the registry file and the component libraries are installed together, so
// moving the installation keeps them together. Never in the current folder (a file there would
// choose the libraries loaded): nothing when the library's own place is unknown.
std::filesystem::path RegistryFileBesideLibrary() {
    // dladdr finds the loaded module that contains this function's own address, which gives the
    // place of this code whatever program loaded it.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&RegistryFileBesideLibrary), &info) || !info.dli_fname)
        return {};
    return std::filesystem::absolute(info.dli_fname).parent_path() / "components.tsv";
}

std::filesystem::path DefaultRegistryFile() {
    const char* variable = std::getenv(kRegistryVariable);
    // A variable set to empty text counts as unset.
    if (variable && *variable) return variable;
    return RegistryFileBesideLibrary();
}

std::string Trimmed(std::string text) {
    // The parameter is unsigned because std::isspace is undefined for the negative values that
    // bytes above 0x7F can have as plain char.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() points just past the last character kept. Text of spaces alone is already empty here,
    // so nothing more is erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}
}  // namespace

// Without a point, find gives npos and the whole ProgID is the library name.
std::string ClassInfo::LibraryName() const { return progId.substr(0, progId.find('.')); }

Registry& Registry::Instance() {
    static Registry* registry = new Registry();  // lives until exit: libraries register late
    return *registry;
}

bool Registry::Register(ClassInfo info) {
    std::lock_guard lock(m_mutex);
    const std::string folded = FoldCase(info.progId);
    // Both keys are checked before either map changes, so a refused class leaves no entry behind.
    if (m_byProgId.contains(folded) || m_byClassId.contains(info.classId)) return false;
    // Each description has its own heap block, so the pointers in the maps and those Find hands
    // out stay valid while m_classes grows.
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    m_byProgId.emplace(folded, owned.get());
    m_byClassId.emplace(owned->classId, owned.get());
    m_classes.push_back(std::move(owned));
    return true;
}

const ClassInfo* Registry::Find(std::string_view progId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_byProgId.find(FoldCase(progId));
    return found == m_byProgId.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Find(const Guid& classId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_byClassId.find(classId);
    return found == m_byClassId.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> Registry::Classes() const {
    std::lock_guard lock(m_mutex);
    std::vector<const ClassInfo*> all;
    for (const auto& info : m_classes) all.push_back(info.get());
    // Compares bytes, not folded text: "Z.A" comes before "a.A".
    std::sort(all.begin(), all.end(), [](const ClassInfo* a, const ClassInfo* b) { return a->progId < b->progId; });
    return all;
}

const ClassInfo* Registry::FindOrLoad(std::string_view progId) {
    if (const ClassInfo* info = Find(progId)) return info;
    const std::string name(progId);
    const std::string library = name.substr(0, name.find('.'));
    // LoadLibrary throws for a library that is not in the file. Checking first lets this return
    // null, and CreateObject then reports the class it was asked for.
    if (RegisteredLibraries().contains(FoldCase(library))) LoadLibrary(library);
    return Find(progId);
}

Ptr<Unknown> Registry::Instantiate(const ClassInfo& info, const std::string& name) {
    if (!info.creatable || !info.factory)
        throw Error::Runtime(err::CannotCreateObject, kSource, "class '" + name + "' is not creatable");
    return info.factory();
}

Ptr<Unknown> Registry::CreateObject(std::string_view progId) {
    const std::string name(progId);
    const std::string library = name.substr(0, name.find('.'));
    // Asked before any lookup, so a served class needs neither registration nor its library loaded
    // in this process.
    if (!ServingProgram(library).empty()) return CreateServed(library, name);
    const ClassInfo* info = FindOrLoad(progId);
    if (!info)
        throw Error::Runtime(err::CannotCreateObject, kSource,
                             "no class '" + std::string(progId) + "' (registry file " + RegistryFile().string() + ")");
    return Instantiate(*info, info->progId);
}

Ptr<Unknown> Registry::CreateObject(const Guid& classId) {
    const ClassInfo* info = Find(classId);
    if (!info) {
        // A class id does not tell which library holds it, so all the listed ones are loaded
        // before the second lookup.
        LoadAllLibraries();
        info = Find(classId);
    }
    if (!info)
        throw Error::Runtime(err::CannotCreateObject, kSource,
                             "no class " + classId.ToString() + " (registry file " + RegistryFile().string() + ")");
    // The library name is known only once the class is found, so the serving program is checked
    // after the lookup here.
    if (!ServingProgram(info->LibraryName()).empty()) return CreateServed(info->LibraryName(), info->progId);
    return Instantiate(*info, info->progId);
}

Ptr<Unknown> Registry::CreateServed(const std::string& libraryName, const std::string& classRef) {
    RemoteCreator creator;
    {
        std::lock_guard lock(m_mutex);
        creator = m_remoteCreator;
    }
    // The transport library calls SetRemoteCreator when it is loaded, so the member is read again
    // afterwards. The creator is called on a copy, outside the lock, and a slow server does not
    // block other users of the registry.
    if (!creator) {
        LoadLibrary(kTransportLibrary);
        std::lock_guard lock(m_mutex);
        creator = m_remoteCreator;
    }
    if (!creator)
        throw Error::Runtime(err::CannotCreateObject, kSource,
                             "the transport library does not reach the server of '" + classRef + "'");
    return creator(libraryName, classRef);
}

void Registry::ServeInThisProcess(std::string_view libraryName) {
    std::lock_guard lock(m_mutex);
    m_servedHere.push_back(FoldCase(libraryName));
}

void Registry::SetRemoteCreator(RemoteCreator creator) {
    std::lock_guard lock(m_mutex);
    m_remoteCreator = std::move(creator);
}

std::filesystem::path Registry::ServingProgram(std::string_view libraryName) const {
    const std::string folded = FoldCase(libraryName);
    {
        std::lock_guard lock(m_mutex);
        // An empty path wins over the file's entry. Otherwise the serving program would ask a
        // server for the classes it makes itself.
        if (std::find(m_servedHere.begin(), m_servedHere.end(), folded) != m_servedHere.end()) return {};
    }
    const auto programs = ServingPrograms();
    const auto found = programs.find(folded);
    return found == programs.end() ? std::filesystem::path() : found->second;
}

void Registry::UseRegistryFile(std::filesystem::path file) {
    std::lock_guard lock(m_mutex);
    m_registryFile = std::move(file);
    // The kept map came from the previous file; the next ServingPrograms call reads the new one.
    m_servingPrograms.reset();
}

std::filesystem::path Registry::RegistryFile() const {
    std::lock_guard lock(m_mutex);
    return m_registryFile.empty() ? DefaultRegistryFile() : m_registryFile;
}

std::map<std::string, std::filesystem::path> Registry::RegisteredLibraries() const { return ReadColumn(1); }

std::map<std::string, std::filesystem::path> Registry::ServingPrograms() const {
    {
        std::lock_guard lock(m_mutex);
        // Creating an object asks for this map, so the parsed result is kept instead of reading
        // the file each time.
        if (m_servingPrograms) return *m_servingPrograms;
    }
    auto programs = ReadColumn(2);
    std::lock_guard lock(m_mutex);
    m_servingPrograms = programs;
    return programs;
}

// The registry file's column (1: library path, 2: serving program) by folded library name, for
// the lines that fill it.
std::map<std::string, std::filesystem::path> Registry::ReadColumn(std::size_t column) const {
    std::map<std::string, std::filesystem::path> values;
    const std::filesystem::path file = RegistryFile();
    // A file that cannot be opened yields no lines, so the result is an empty map and not an
    // error.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        // Without a '#', find gives npos and the whole line is kept.
        std::istringstream split(line.substr(0, line.find('#')));
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(Trimmed(field));
        // A line with only a name and a library path has two fields, so column 2 skips it while
        // column 1 takes it. When a name occurs twice, emplace keeps the first line that fills the
        // column.
        if (fields.size() <= column || fields[0].empty() || fields[column].empty()) continue;
        // A relative path is relative to the registry file's folder.
        values.emplace(FoldCase(fields[0]), (file.parent_path() / fields[column]).lexically_normal());
    }
    return values;
}

void Registry::LoadLibrary(std::string_view libraryName) {
    const std::string folded = FoldCase(libraryName);
    {
        std::lock_guard lock(m_mutex);
        if (m_loaded.contains(folded)) return;
    }
    const auto libraries = RegisteredLibraries();
    const auto found = libraries.find(folded);
    if (found == libraries.end())
        throw Error::Runtime(err::CannotCreateObject, kSource,
                             "library '" + std::string(libraryName) + "' is not in " + RegistryFile().string());
    // RTLD_NOW makes an unresolved symbol fail here, with a message, and not at a later call.
    // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded later. The
    // load-time constructors run inside this call and register their classes.
    void* handle = dlopen(found->second.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading dlerror clears it, so it is called once and the result kept.
        const char* why = dlerror();
        throw Error::Runtime(err::CannotCreateObject, kSource,
                             "cannot load '" + found->second.string() + "': " + (why ? why : "unknown reason"));
    }
    std::lock_guard lock(m_mutex);
    m_loaded.emplace(folded, handle);  // never unloaded: its objects may outlive every caller
}

void Registry::LoadAllLibraries() {
    // Libraries already loaded return at once; the first that fails to load throws and ends the
    // loop.
    for (const auto& [name, path] : RegisteredLibraries()) LoadLibrary(name);
}

}  // namespace com
