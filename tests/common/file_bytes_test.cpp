/*
 * Tests read_file_bytes against files in a fresh temporary folder per test, created with mkdtemp
 * in SetUp and removed with all its contents in TearDown.
 */
#include "common/file_bytes.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using zelto::common::read_file_bytes;

namespace {

class FileBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelto-common-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the string's own buffer is passed; on failure
        // the assertion ends SetUp before folder is set.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(FileBytes, ReadsEveryByteOfALargeFile)
{
    // Longer than one buffer, with bytes that text streams would alter.
    std::string bytes;
    // Cycles through all 256 byte values over 200,000 bytes, so carriage returns, line feeds and
    // zero bytes are included.
    for (int i = 0; i < 200'000; ++i)
        bytes.push_back(static_cast<char>(i % 256));
    const std::string path = (folder / "data.bin").string();
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(read_file_bytes(path), bytes);
}

TEST_F(FileBytes, EmptyFileIsNoFailure)
{
    const std::string path = (folder / "empty.md").string();
    // The temporary stream creates the file and closes it at once, leaving it empty.
    std::ofstream{path};
    // An empty file yields an empty string, not an empty result.
    EXPECT_EQ(read_file_bytes(path), std::string());
}

TEST_F(FileBytes, MissingFileAndFolderFail)
{
    EXPECT_FALSE(read_file_bytes((folder / "missing.md").string()).has_value());
    // A folder path fails just as a missing file does.
    EXPECT_FALSE(read_file_bytes(folder.string()).has_value());
}

} // namespace
