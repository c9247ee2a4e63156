#include "zelto_mddiff/difference_id.hpp"

#include "zelto_mddiff/cost_table.hpp"

#include <openssl/evp.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace zelto::mddiff {

namespace {

// The digest of the pieces as if joined, without joining them: the texts of
// a step may be megabytes long.
std::string md5_hex_of(std::initializer_list<std::string_view> pieces)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool done = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1;
    for (std::string_view piece : pieces)
        done = done && EVP_DigestUpdate(context.get(), piece.data(), piece.size()) == 1;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!done || EVP_DigestFinal_ex(context.get(), digest, &size) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int k = 0; k < size; ++k) {
        text.push_back(HEX[digest[k] >> 4]);
        text.push_back(HEX[digest[k] & 0xF]);
    }
    return text;
}

} // namespace

std::string md5_hex(std::string_view bytes)
{
    return md5_hex_of({bytes});
}

std::string make_difference_id(std::size_t position, std::size_t counter, char symbol, std::string_view main_text,
                               std::string_view sub_text)
{
    if (symbol == STEP_DELETE)
        sub_text = {};
    if (symbol == STEP_ADD)
        main_text = {};
    const std::string place = "\n" + std::to_string(position) + "+" + std::to_string(counter) + "(" + symbol + ")\n";
    return md5_hex_of({SALT, place, main_text, "\n\n", sub_text});
}

} // namespace zelto::mddiff
