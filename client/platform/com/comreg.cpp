// comreg --list: every class of every library in the registry file, one line each:
// ProgID, class id, default interface id, type library id, creatable or not-creatable, and for a
// class made in another process "served-by" and the program that serves it.

#include "com/Error.h"
#include "com/Registry.h"

#include <cstring>
#include <filesystem>
#include <iostream>

namespace {
int Usage(std::ostream& out, int code) {
    out << "usage: comreg --list [--registry FILE]\n"
           "Loads every library named in the registry file and lists its classes.\n";
    return code;
}
std::string ServedBy(const com::Registry& registry, const com::ClassInfo& info) {
    const std::filesystem::path program = registry.ServingProgram(info.LibraryName());
    return program.empty() ? std::string() : "\tserved-by\t" + program.string();
}
}  // namespace

int main(int argc, char** argv) {
    bool list = false;
    com::Registry& registry = com::Registry::Instance();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0) list = true;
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
    for (const com::ClassInfo* info : registry.Classes())
        std::cout << info->progId << '\t' << info->classId.ToString() << '\t' << info->defaultInterface.ToString()
                  << '\t' << info->typeLibrary.ToString() << '\t' << (info->creatable ? "creatable" : "not-creatable")
                  << ServedBy(registry, *info) << '\n';
    return 0;
}
