// comreg --list: every class of every library in the registry file, one line each:
// ProgID, class id, default interface id, type library id, creatable or not-creatable, and for a
// class made in another process "served-by" and the program that serves it.
// comreg --events: every class that names an events interface: ProgID and that interface's id.

#include "com/Error.h"
#include "com/Registry.h"

#include <cstring>
#include <filesystem>
#include <iostream>

namespace {
int Usage(std::ostream& out, int code) {
    out << "usage: comreg --list|--events [--registry FILE]\n"
           "Loads every library named in the registry file and lists its classes (--list) or\n"
           "the events interface of each class that raises events (--events).\n";
    return code;
}

std::string ServedBy(const com::Registry& registry, const com::ClassInfo& info) {
    const std::filesystem::path program = registry.ServingProgram(info.LibraryName());
    return program.empty() ? std::string() : "\tserved-by\t" + program.string();
}

void ListClass(const com::Registry& registry, const com::ClassInfo& info) {
    std::cout << info.progId << '\t' << info.classId.ToString() << '\t' << info.defaultInterface.ToString() << '\t'
              << info.typeLibrary.ToString() << '\t' << (info.creatable ? "creatable" : "not-creatable")
              << ServedBy(registry, info) << '\n';
}

void ListEvents(const com::Registry&, const com::ClassInfo& info) {
    if (!info.eventsInterface.IsNull()) std::cout << info.progId << '\t' << info.eventsInterface.ToString() << '\n';
}
}  // namespace

int main(int argc, char** argv) {
    void (*list)(const com::Registry&, const com::ClassInfo&) = nullptr;
    com::Registry& registry = com::Registry::Instance();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0) list = &ListClass;
        else if (std::strcmp(argv[i], "--events") == 0) list = &ListEvents;
        else if (std::strcmp(argv[i], "--registry") == 0 && i + 1 < argc) registry.UseRegistryFile(argv[++i]);
        else if (std::strcmp(argv[i], "--help") == 0) return Usage(std::cout, 0);
        else return Usage(std::cerr, 2);
    }
    if (!list) return Usage(std::cerr, 2);
    try {
        registry.LoadAllLibraries();
    } catch (const com::Error& e) {
        std::cerr << "comreg: " << e.Description() << "\n";
        return 1;
    }
    for (const com::ClassInfo* info : registry.Classes()) list(registry, *info);
    return 0;
}
