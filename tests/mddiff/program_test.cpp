// The built program as its own process, where its setting up of the heap
// matters.
#include "../support/run_program.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Program, ComparesUnderALimitOfItsAddressSpace)
{
    // The heap used to grow by a pad of 256 MB at once, so that any limit
    // below some 400 MB failed the first allocation, however small the files.
    TempDir folder;
    write_file(folder / "main.md", "甲\n\n乙\n");
    write_file(folder / "sub.md", "甲\n\n丙\n");
    const ProgramRun run = run_program(ZELTO_BINARY_DIR "/zelto_mddiff/zelto_mddiff",
                                       {folder / "main.md", folder / "sub.md"},
                                       {.address_space_limit = 250'000'000});
    EXPECT_EQ(run.exit_status, 1) << run.out << run.err; // differences found
    EXPECT_NE(run.out.find("【第2/1+1段落】 削除"), std::string::npos) << run.out << run.err;
}

} // namespace
