// Command-line entry of zelto_mddiff.
#include "zelto_mddiff/command_line.hpp"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A long paragraph is copied some times over, megabytes each time. Kept in
// the heap once freed, such blocks are used again; given back to the kernel,
// each new one costs a fault on every fresh page. The heap grows by a large
// pad at once, asked to be backed by huge pages: on a 10 MB paragraph the
// faults of 4 KB pages took longer than all the comparing. Under a limit of
// the address space the pad alone could exceed it, and malloc keeps its own
// measures.
void prepare_heap()
{
    rlimit address_space{};
    if (getrlimit(RLIMIT_AS, &address_space) != 0 || address_space.rlim_cur != RLIM_INFINITY)
        return;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 256 << 20);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile grown = std::malloc(1 << 20); // volatile: kept although unused
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grown);
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
    const std::uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

} // namespace

int main(int argc, char** argv)
{
    prepare_heap();
    std::ios::sync_with_stdio(false);
    const int status = zelto::mddiff::run_command_line({argv + 1, argv + argc}, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
