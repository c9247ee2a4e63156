#include "common/heap.hpp"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zelto::common {

void prepare_heap()
{
    rlimit address_space{};
    if (getrlimit(RLIMIT_AS, &address_space) != 0 || address_space.rlim_cur != RLIM_INFINITY)
        return;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // The first growth of the heap is the pad: the reach of the huge pages
    // asked for below. Address space only; pages count when they are used.
    mallopt(M_TOP_PAD, 1 << 30);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile grown = std::malloc(1 << 20); // volatile: kept although unused
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grown);
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
    const std::uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

} // namespace zelto::common
