// libFuzzer program: the comparison of two Markdown files.
#include "../fuzz_targets.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelto::fuzz::compare_markdown({reinterpret_cast<const char*>(data), size});
    return 0;
}
