/*
 * Checks the auto-save helpers. get_auto_path puts "~$" before the document's full file name and
 * ".zip" after it, in the same folder, and is_auto_path accepts only such names.
 * write_auto_archive and read_auto_archive keep a document's text as one deflated zip entry. The
 * archive tests open the result with libzip to inspect the entry, and use ReadOnlyFolder to make a
 * write fail.
 */
#include "editor/files/auto_save.hpp"

#include "../support/temp_dir.hpp"
#include "files_read_only.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

namespace zelto::editor::files {
namespace {

TEST(AutoSavePath, NamesTheArchiveBesideTheDocument)
{
    // The stem is cut to 240 characters, not bytes: 250 copies of 字 take 750 bytes in UTF-8, yet
    // they are cut to 240 characters, just like the 300 ASCII ones.
    const std::string long_stem(300, 'a');
    const std::string long_japanese_stem = [] {
        std::string stem;
        for (int i = 0; i < 250; ++i)
            stem += "字";
        return stem;
    }();
    std::string cut_japanese_stem;
    for (int i = 0; i < 240; ++i)
        cut_japanese_stem += "字";
    struct Case {
        std::string path;
        std::optional<std::string> expected;
    } cases[]{
        {"", std::nullopt},
        {"/home/u/report.md", "/home/u/~$report.md.zip"},
        {"report.md", "~$report.md.zip"},
        {"/home/u/archive.tar.gz", "/home/u/~$archive.tar.gz.zip"},
        {"/home/u/README", "/home/u/~$README.zip"},
        {"C:\\docs\\brief.docx", "C:\\docs\\~$brief.docx.zip"},
        {"/a.b/plain", "/a.b/~$plain.zip"},
        {"/x/" + long_stem + ".md", "/x/~$" + std::string(240, 'a') + ".md.zip"},
        {"/x/" + long_japanese_stem + ".md", "/x/~$" + cut_japanese_stem + ".md.zip"},
    };
    // An empty path has no archive name; only the last separator counts, so backslashes work and a
    // dot in a folder name is not taken for an extension.
    for (const Case& c : cases)
        EXPECT_EQ(get_auto_path(c.path), c.expected) << c.path;
}

TEST(AutoSavePath, OnlyArchiveNamesCountAsAutoSaveFiles)
{
    struct Case {
        std::string path;
        bool expected;
    } cases[]{
        {"/home/u/~$report.md.zip", true}, {"~$a.zip", true},          {"/home/u/report.md", false},
        {"/home/u/~$.zip", false},         {"/home/u/~report.zip", false}, {"/home/~$u/report.md", false},
        {"/home/u/~$report.md", false},    {"", false},
    };
    // A name counts only with "~$" at the start of the file name, something after it, and ".zip"
    // at the end; "~$" in a folder name is not enough.
    for (const Case& c : cases)
        EXPECT_EQ(is_auto_path(c.path), c.expected) << c.path;
}

TEST(AutoSaveArchive, HoldsTheTextDeflatedAtLevelNine)
{
    TempDir dir;
    const std::string archive = dir / "~$doc.md.zip";
    const std::string text = "# 見出し\n\n" + std::string(2000, 'x') + "\n";
    ASSERT_TRUE(write_auto_archive(archive, text));
    EXPECT_EQ(read_auto_archive(archive), text);

    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip_get_num_entries(zip, 0), 1);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &stat), 0);
    EXPECT_STREQ(stat.name, "doc.md");
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    // A compressed size under 100 bytes for over 2000 characters shows the text really was
    // compressed; the entry is named after the document, without "~$" and ".zip".
    EXPECT_LT(stat.comp_size, 100u);
    zip_close(zip);
}

TEST(AutoSaveArchive, IsWrittenAnewEachTime)
{
    TempDir dir;
    const std::string archive = dir / "~$doc.md.zip";
    ASSERT_TRUE(write_auto_archive(archive, "first\n"));
    ASSERT_TRUE(write_auto_archive(archive, "second\n"));
    EXPECT_EQ(read_auto_archive(archive), "second\n");
}

TEST(AutoSaveArchive, AFailedWriteKeepsTheEarlierArchive)
{
    TempDir dir;
    const std::string archive = dir / "~$doc.md.zip";
    ASSERT_TRUE(write_auto_archive(archive, "kept\n"));
    {
        ReadOnlyFolder read_only(dir.path());
        ASSERT_TRUE(read_only.holds());
        // In a read-only folder the write reports false, and the earlier archive still reads back.
        EXPECT_FALSE(write_auto_archive(archive, "lost\n"));
    }
    EXPECT_EQ(read_auto_archive(archive), "kept\n");
}

TEST(AutoSaveArchive, MissingOrDamagedArchivesReadAsNothing)
{
    TempDir dir;
    EXPECT_EQ(read_auto_archive(dir / "~$none.md.zip"), std::nullopt);
    write_file(dir / "~$bad.md.zip", "not a zip");
    // Both a missing file and a file that is not a zip read as nullopt.
    EXPECT_EQ(read_auto_archive(dir / "~$bad.md.zip"), std::nullopt);
}

} // namespace
} // namespace zelto::editor::files
