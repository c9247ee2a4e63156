// Command-line entry of zelto_mddiff.
#include "common/heap.hpp"
#include "zelto_mddiff/command_line.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    // A long paragraph is copied some times over, megabytes each time.
    zelto::common::prepare_heap();
    std::ios::sync_with_stdio(false);
    const int status = zelto::mddiff::run_command_line({argv + 1, argv + argc}, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
