// libFuzzer program: the script pass of the Markdown-to-Word conversion.
#include "../fuzz_targets.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelto::fuzz::run_markdown_scripts({reinterpret_cast<const char*>(data), size});
    return 0;
}
