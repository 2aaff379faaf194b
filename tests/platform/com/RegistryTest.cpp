/*
 * Writes a small registry file to the temp folder, points the process-wide registry at it and
 * checks how classes are found, loaded and created from a test library, and how failures name the
 * class and the file. Other tests run the comreg program through a pipe and compare its listing.
 * The registry is a singleton, so loaded libraries and other settings outlive a single test; SetUp
 * therefore names the file afresh before each one.
 */
#include "com/Dispatch.h"
#include "com/Error.h"
#include "com/Registry.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {
const com::Guid kProbeClass = com::Guid::Literal("{33333333-0000-0000-0000-000000000010}");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to each
        // other's file.
        m_file = std::filesystem::temp_directory_path() / ("comtest-" + std::to_string(::getpid()) + ".tsv");
        // A line holds the library name, a tab and the path. The stream is a temporary, closed at
        // the end of this statement, so the file is complete before the registry is pointed at it.
        std::ofstream(m_file) << "# test installation\nComTest\t" COMTEST_LIBRARY "\n";
        com::Registry::Instance().UseRegistryFile(m_file);
    }
    void TearDown() override { std::filesystem::remove(m_file); }
    std::filesystem::path m_file;
};

}  // namespace

TEST_F(RegistryTest, create_object_loads_the_library_named_in_the_registry_file) {
    // The case differs from the registered "ComTest.Probe", so both the library and the class must
    // be found without regard to case.
    com::Ptr<com::Unknown> probe = com::Registry::Instance().CreateObject("comtest.PROBE");
    EXPECT_EQ(com::GetProperty(probe, "Name").ToString(), "probe");
    EXPECT_TRUE(com::Registry::Instance().CreateObject(kProbeClass));
    const com::ClassInfo* info = com::Registry::Instance().Find(kProbeClass);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->progId, "ComTest.Probe");
    EXPECT_EQ(info->LibraryName(), "ComTest");
}

TEST_F(RegistryTest, non_creatable_and_unknown_classes_fail_with_429_naming_them) {
    // Three ways to fail: a class registered as not creatable, a known library without such a
    // class, and a library the file does not list.
    for (const char* progId : {"ComTest.AbstractProbe", "ComTest.Nothing", "Elsewhere.Thing"}) {
        const com::Error error = ::test::ErrorOf([&] { com::Registry::Instance().CreateObject(progId); });
        EXPECT_EQ(error.Number(), 429) << progId;
        EXPECT_NE(error.Description().find(progId), std::string::npos) << error.Description();
    }
    // For the two that were not found, the error also names the registry file that was searched.
    // The non-creatable class was found, so it is not checked for that.
    for (const char* progId : {"ComTest.Nothing", "Elsewhere.Thing"}) {
        const com::Error error = ::test::ErrorOf([&] { com::Registry::Instance().CreateObject(progId); });
        EXPECT_NE(error.Description().find(m_file.string()), std::string::npos) << error.Description();
    }
    const com::Error missing = ::test::ErrorOf([] { com::Registry::Instance().LoadLibrary("Elsewhere"); });
    EXPECT_EQ(missing.Number(), 429);
    EXPECT_NE(missing.Description().find(m_file.string()), std::string::npos) << missing.Description();
}

TEST_F(RegistryTest, a_relative_library_path_is_relative_to_the_registry_file) {
    const std::filesystem::path folder = m_file.parent_path();
    const std::filesystem::path library = std::filesystem::path(COMTEST_LIBRARY);
    // Replaces the line SetUp wrote, under the same file name. RegisteredLibraries has to return
    // this new path, resolved against the file's folder.
    std::ofstream(m_file) << "ComTest\t" << std::filesystem::relative(library, folder).string() << "\n";
    const auto libraries = com::Registry::Instance().RegisteredLibraries();
    // The map's keys are in lower case, whatever the file has. The paths are compared as files,
    // since a resolved relative path may be spelled differently.
    ASSERT_TRUE(libraries.contains("comtest"));
    EXPECT_TRUE(std::filesystem::equivalent(libraries.at("comtest"), library));
}

TEST_F(RegistryTest, the_environment_names_the_registry_file_unless_one_is_given) {
    // An empty path drops the file given in SetUp, so the environment and then the default place
    // decide.
    com::Registry::Instance().UseRegistryFile({});
    const std::filesystem::path beside = com::Registry::Instance().RegistryFile();
    EXPECT_EQ(beside.filename(), "components.tsv");  // beside the object model's library
    EXPECT_TRUE(std::filesystem::equivalent(beside.parent_path(), std::filesystem::path(COMTEST_LIBRARY).parent_path()));
    ::setenv("DESKCLIENT_REGISTRY", m_file.c_str(), 1);
    // The variable is looked up on each call: setting it changes the answer at once, and unsetting
    // it brings the default back.
    EXPECT_EQ(com::Registry::Instance().RegistryFile(), m_file);
    ::unsetenv("DESKCLIENT_REGISTRY");
    EXPECT_EQ(com::Registry::Instance().RegistryFile(), beside);
}

TEST_F(RegistryTest, a_first_registration_is_kept) {
    const com::ClassInfo duplicate{"ComTest.Probe", com::Guid::Literal("{33333333-0000-0000-0000-0000000000AA}"),
                                   {}, {}, true, nullptr};
    // The library must be loaded first, so that its own ComTest.Probe is already registered.
    // Otherwise the duplicate would be the first registration and be kept.
    com::Registry::Instance().LoadLibrary("ComTest");
    EXPECT_FALSE(com::Registry::Instance().Register(duplicate));
    EXPECT_EQ(com::Registry::Instance().Find("ComTest.Probe")->classId, kProbeClass);
}

namespace {
// What comreg prints with the arguments.
std::string Comreg(const std::string& arguments) {
    const std::string command = COMREG_PROGRAM " " + arguments;
    // The deleter closes the pipe and waits for the program to end. If popen fails, the pointer is
    // null, the loop does not run and the result is an empty string.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}
}  // namespace

TEST_F(RegistryTest, comreg_lists_every_class_tab_separated) {
    // The columns are ProgID, class id, interface id, type library id and creatability.
    // AbstractProbe comes first although the library declares Probe before it.
    EXPECT_EQ(Comreg("--list --registry " + m_file.string()),
              "ComTest.AbstractProbe\t{33333333-0000-0000-0000-000000000011}\t{33333333-0000-0000-0000-000000000001}\t"
              "{33333333-0000-0000-0000-0000000000FF}\tnot-creatable\n"
              "ComTest.Probe\t{33333333-0000-0000-0000-000000000010}\t{33333333-0000-0000-0000-000000000001}\t"
              "{33333333-0000-0000-0000-0000000000FF}\tcreatable\n");
}

TEST_F(RegistryTest, comreg_lists_the_events_interface_of_each_class_that_names_one) {
    // AbstractProbe is registered without an events interface, so it gets no line at all.
    EXPECT_EQ(Comreg("--events --registry " + m_file.string()),
              "ComTest.Probe\t{33333333-0000-0000-0000-000000000002}\n");
}

namespace {
// A library the registry file names a serving program for: its classes are asked of the server
// (here a recording creator in place of the transport), by ProgID and by class id, unless this
// process is the server.
TEST_F(RegistryTest, classes_of_a_served_library_are_made_by_their_server_unless_served_here) {
    // The third column names the serving program, here relative to the folder of the registry
    // file.
    std::ofstream(m_file) << "ComTest\t" COMTEST_LIBRARY "\t../bin/comtest-server\n";
    com::Registry& registry = com::Registry::Instance();
    registry.UseRegistryFile(m_file);
    std::vector<std::string> asked;
    // Returns null, so the CreateObject calls below are judged by what was recorded and not by
    // their result.
    registry.SetRemoteCreator([&](const std::string& library, const std::string& classRef) {
        asked.push_back(library + " " + classRef);
        return com::Ptr<com::Unknown>();
    });
    registry.CreateObject("comtest.probe");
    registry.CreateObject(kProbeClass);
    // A ProgID is passed on as the caller wrote it, with its library part. A class id is first
    // turned into the registered ProgID, hence the different case.
    EXPECT_EQ(asked, (std::vector<std::string>{"comtest comtest.probe", "ComTest ComTest.Probe"}));
    // With the file in /tmp, "../bin/comtest-server" becomes /bin/comtest-server.
    const std::filesystem::path server = m_file.parent_path().parent_path() / "bin" / "comtest-server";
    EXPECT_EQ(registry.ServingProgram("ComTest"), server);

    const std::string listed = Comreg("--list --registry " + m_file.string());
    EXPECT_NE(listed.find("not-creatable\tserved-by\t" + server.string() + "\n"), std::string::npos) << listed;

    // From here on the class is made locally, so the creator is not asked and the record stays at
    // two entries.
    registry.ServeInThisProcess("ComTest");
    EXPECT_TRUE(registry.CreateObject("ComTest.Probe"));
    EXPECT_EQ(asked.size(), 2u);
    // The creator holds a reference to the local asked, so it must be removed before the test
    // returns.
    registry.SetRemoteCreator({});
}
}  // namespace
