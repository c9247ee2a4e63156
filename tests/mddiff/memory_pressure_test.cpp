#include "zelto_mddiff/command_line.hpp"

#include "common/messages.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <thread>

// Allocations of at least this many bytes fail, in whatever thread they are
// made: memory pressure without a limit on the whole test program.
static std::atomic<std::size_t> refused_size{SIZE_MAX};

void* operator new(std::size_t size)
{
    if (size >= refused_size.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// GCC warns of free on memory from operator new, not seeing that the
// replacement above takes it from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

void operator delete(void* memory, std::size_t) noexcept
{
    ::operator delete(memory);
}

namespace zelto::mddiff {
namespace {

struct PressureCase {
    std::string name;
    bool long_paragraph_last; // its row is filled by the main thread, else by the helper
};

// About a million cells, so that two threads fill the table; one pair of long
// near-identical paragraphs whose measuring needs a pattern of some megabytes.
TEST(MemoryPressure, EndsTheComparisonWithAMessage)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "the table is filled by one thread here";
    const std::string middle(300'000, 'm');
    const PressureCase cases[] = {{"main thread", true}, {"helper thread", false}};
    for (const PressureCase& c : cases) {
        std::ostringstream main_text;
        std::ostringstream sub_text;
        for (int k = 0; k < 1100; ++k)
            main_text << "main " << k << "\n\n";
        for (int k = 0; k < 1000; ++k)
            sub_text << "sub " << k << "\n\n";
        main_text << "a" << middle << "b\n";
        if (!c.long_paragraph_last)
            main_text << "\nlast\n";
        sub_text << "c" << middle << "d\n";

        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mddiff_memory_pressure";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "main.md", std::ios::binary) << main_text.str();
        std::ofstream(folder / "sub.md", std::ios::binary) << sub_text.str();

        std::ostringstream out;
        std::ostringstream err;
        common::MessageCapture capture;
        refused_size = 4 << 20;
        const int status = run_command_line({(folder / "main.md").string(), (folder / "sub.md").string()}, out, err);
        refused_size = SIZE_MAX;
        std::filesystem::remove_all(folder);

        EXPECT_EQ(status, 1) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
        EXPECT_EQ(capture.text(), "※ エラー: メモリが足りないため比較できません\n\n") << c.name;
    }
}

} // namespace
} // namespace zelto::mddiff
