// libFuzzer program: the whole Word-to-Markdown conversion.
#include "../fuzz_targets.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelto::fuzz::read_word_package({reinterpret_cast<const char*>(data), size});
    return 0;
}
