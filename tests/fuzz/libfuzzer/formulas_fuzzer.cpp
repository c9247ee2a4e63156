// libFuzzer program: the formula reader and writer of the Markdown-to-Word conversion.
#include "../fuzz_targets.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelto::fuzz::read_formula_text({reinterpret_cast<const char*>(data), size});
    return 0;
}
