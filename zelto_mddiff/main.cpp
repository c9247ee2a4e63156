// Command-line entry of zelto_mddiff.
#include "zelto_mddiff/command_line.hpp"

#include <iostream>

#include <malloc.h>

int main(int argc, char** argv)
{
    // A long paragraph is copied some times over, megabytes each time. Kept
    // in the heap once freed, such blocks are used again; given back to the
    // kernel, each new one costs a fault on every fresh page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 256 << 20);
    std::ios::sync_with_stdio(false);
    const int status = zelto::mddiff::run_command_line({argv + 1, argv + argc}, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
