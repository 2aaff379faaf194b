/*
 * Checks that a file is read whole when it is a regular file within a size limit, and refused with
 * a clear error otherwise. The tests make their files in a temporary folder and compare the
 * error's number, source and text with what the caller passed in.
 */
#include "controls/RegularFile.h"

#include "support/ErrorOf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {
constexpr int32_t kNumber = 1234;

// Opens and reads in one call, so a refusal is caught whichever of the two steps raises it.
com::Error RefusalOf(const std::filesystem::path& file, std::uintmax_t maxBytes = 1 << 20) {
    return ::test::ErrorOf([&] { controls::RegularFile::Open(file, maxBytes, kNumber, "Reader").ReadAll(); });
}

TEST(RegularFile, reads_a_regular_file_whole) {
    test::TempFolder folder;
    const auto file = folder.Path() / "page.html";
    // The length 3 keeps the zero byte inside the string. The file has 3 + 100000 bytes, exactly
    // the limit given below, so the limit itself is still allowed.
    std::ofstream(file, std::ios::binary) << std::string("a\0b", 3) << std::string(100000, 'x');
    auto opened = controls::RegularFile::Open(file, 100003, kNumber, "Reader");
    EXPECT_EQ(opened.Size(), 100003u);
    EXPECT_EQ(opened.ReadAll(), std::string("a\0b", 3) + std::string(100000, 'x'));
}

// Each fails at once: a pipe without a writer or a device without end would hang a reader.
TEST(RegularFile, anything_but_a_regular_file_within_the_limit_is_refused_at_once_naming_it) {
    test::TempFolder folder;
    const auto fifo = folder.Path() / "pipe";
    // Nothing ever opens the writing end, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = folder.Path() / "big";
    std::ofstream(big) << std::string(2048, 'x');
    struct Case {
        std::filesystem::path file;
        std::uintmax_t maxBytes;
        std::string message;
    };
    const Case cases[] = {
        {fifo, 1 << 20, fifo.string() + ": this is not a regular file"},
        {"/dev/zero", 1 << 20, "/dev/zero: this is not a regular file"},
        {folder.Path(), 1 << 20, folder.Path().string() + ": this is a folder, not a file"},
        {folder.Path() / "missing", 1 << 20, (folder.Path() / "missing").string() + ": the file cannot be read"},
        {big, 1024, big.string() + ": the file has 2048 bytes, more than the 1024 allowed"},
        {"", 1 << 20, ": no file is named"},
    };
    for (const Case& c : cases) {
        const com::Error error = RefusalOf(c.file, c.maxBytes);
        // The number and source handed to Open must come back in the error unchanged.
        EXPECT_EQ(error.Number(), kNumber);
        EXPECT_EQ(error.Source(), "Reader");
        EXPECT_EQ(error.Description(), c.message);
    }
    // A missing file is accepted here, unlike in Open, but one that is present must still be a
    // regular file.
    EXPECT_NO_THROW(controls::RegularFile::RequireIfPresent(folder.Path() / "missing", kNumber, "Reader"));
    EXPECT_EQ(::test::ErrorOf([&] { controls::RegularFile::RequireIfPresent(fifo, kNumber, "Reader"); }).Description(),
              fifo.string() + ": this is not a regular file");
}

}  // namespace
