/*
 * Tests for the file-replacement helpers on real files in a temporary folder. The new content is
 * first written to a temporary file beside the target, and replace_with then puts it in the
 * target's place. copy_to_backup and move_to_backup keep the previous file under the target's name
 * plus "~" and report made, not_needed or failed. Two tests need more setup: one makes the folder
 * unwritable through ReadOnlyFolder, and one makes writes fail in a forked child.
 */
#include "editor/files/file_replacement.hpp"

#include "../support/run_program.hpp"
#include "../support/temp_dir.hpp"
#include "files_read_only.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelto::editor::files {
namespace {

namespace fs = std::filesystem;

TEST(FileReplacement, TheNewFileReplacesTheOldOne)
{
    TempDir dir;
    write_file(dir / "a.md", "old\n");
    auto temporary = write_temporary_beside(dir / "a.md", "new\n");
    ASSERT_TRUE(temporary);
    // The temporary must share the target's folder, and the target keeps its old content until
    // replace_with is called.
    EXPECT_EQ(fs::path(*temporary).parent_path(), dir.path());
    EXPECT_EQ(read_file(dir / "a.md"), "old\n");
    ASSERT_TRUE(replace_with(*temporary, dir / "a.md"));
    EXPECT_EQ(read_file(dir / "a.md"), "new\n");
    EXPECT_FALSE(fs::exists(*temporary));
}

TEST(FileReplacement, TheNewFileKeepsTheOldPermissions)
{
    TempDir dir;
    write_file(dir / "a.md", "old\n");
    // Mode 0600 differs from what a freshly created file usually gets, so the check below shows
    // the replacement copies the old permissions over.
    fs::permissions(dir / "a.md", fs::perms::owner_read | fs::perms::owner_write);
    auto temporary = write_temporary_beside(dir / "a.md", "new\n");
    ASSERT_TRUE(temporary);
    ASSERT_TRUE(replace_with(*temporary, dir / "a.md"));
    EXPECT_EQ(fs::status(dir / "a.md").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileReplacement, AReadOnlyFolderKeepsTheOldFile)
{
    TempDir dir;
    write_file(dir / "a.md", "old\n");
    ReadOnlyFolder read_only(dir.path());
    // Stops the test if the setup did not take effect, so the expectations below cannot pass for
    // the wrong reason.
    ASSERT_TRUE(read_only.holds());
    EXPECT_EQ(write_temporary_beside(dir / "a.md", "new\n"), std::nullopt);
    EXPECT_EQ(read_file(dir / "a.md"), "old\n");
    EXPECT_EQ(move_to_backup(dir / "a.md"), Backup::failed);
}

// A write that runs into the file-size limit, as on a full disk, in a child
// process so that the limit holds for it alone.
TEST(FileReplacement, AFullDiskKeepsTheOldFileAndLeavesNoTemporary)
{
    TempDir dir;
    write_file(dir / "a.md", "old\n");
    pid_t child = ::fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 1024 bytes; the 4096-byte content below cannot fit.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool failed = !write_temporary_beside(dir / "a.md", std::string(4096, 'x'));
        ::_exit(failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 0 means write_temporary_beside reported failure; _exit skips the test framework's
    // exit handlers in the child.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit was taken as complete";
    EXPECT_EQ(read_file(dir / "a.md"), "old\n");
    // temporary_path_beside names the file the failed write would have used; it must be gone.
    EXPECT_FALSE(fs::exists(temporary_path_beside(dir / "a.md")));
}

TEST(FileReplacement, Backups)
{
    TempDir dir;
    write_file(dir / "a.md", "old\n");
    // An existing backup is overwritten, not kept.
    write_file(dir / "a.md~", "older\n");
    EXPECT_EQ(copy_to_backup(dir / "a.md"), Backup::made);
    EXPECT_EQ(read_file(dir / "a.md~"), "old\n");
    EXPECT_EQ(read_file(dir / "a.md"), "old\n");
    EXPECT_EQ(move_to_backup(dir / "a.md"), Backup::made);
    EXPECT_FALSE(fs::exists(dir / "a.md"));
    EXPECT_EQ(read_file(dir / "a.md~"), "old\n");

    EXPECT_EQ(move_to_backup(dir / "missing.md"), Backup::not_needed);
    // A missing file and a symbolic link both count as having nothing to back up.
    fs::create_symlink(dir / "a.md~", dir / "link.md");
    EXPECT_EQ(move_to_backup(dir / "link.md"), Backup::not_needed);
    EXPECT_EQ(copy_to_backup(dir / "link.md"), Backup::not_needed);
}

} // namespace
} // namespace zelto::editor::files
