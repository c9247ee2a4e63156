#include "zelto_mddiff/difference_id.hpp"

#include "zelto_mddiff/cost_table.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace zelto::mddiff {

std::string md5_hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int k = 0; k < size; ++k) {
        text.push_back(HEX[digest[k] >> 4]);
        text.push_back(HEX[digest[k] & 0xF]);
    }
    return text;
}

std::string make_difference_id(std::size_t position, std::size_t counter, char symbol, std::string_view main_text,
                               std::string_view sub_text)
{
    if (symbol == STEP_DELETE)
        sub_text = {};
    if (symbol == STEP_ADD)
        main_text = {};
    std::string source(SALT);
    source += "\n" + std::to_string(position) + "+" + std::to_string(counter) + "(" + symbol + ")\n";
    source += main_text;
    source += "\n\n";
    source += sub_text;
    return md5_hex(source);
}

} // namespace zelto::mddiff
