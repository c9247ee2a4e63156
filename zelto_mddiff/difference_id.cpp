/*
 * Builds difference IDs as lower-case hexadecimal MD5 digests through the OpenSSL EVP interface.
 * Md5 wraps one digest context. md5_hex digests a byte string at once. make_difference_id feeds
 * the salt, then a header line of position, counter and step symbol, then both texts in UTF-8 with
 * an empty line between them.
 */
#include "zelto_mddiff/difference_id.hpp"

#include "zelto_mddiff/cost_table.hpp"

#include "common/utf.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zelto::mddiff {

namespace {

// The digest of pieces as if joined, without joining them.
class Md5 {
public:
    Md5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        // A failed allocation or start is kept in done_ rather than thrown, so every later add is
        // skipped and hex reports the failure once.
        done_ = context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) == 1;
    }

    void add(std::string_view bytes)
    {
        done_ = done_ && EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1;
    }

    // The texts of a step may be megabytes long: their UTF-8 is made and
    // digested a piece at a time, never whole.
    void add_utf8(std::u32string_view text)
    {
        std::string piece;
        for (std::size_t k = 0; k < text.size(); k += PIECE) {
            piece.clear();
            common::append_utf8(piece, text.substr(k, PIECE));
            add(piece);
        }
    }

    std::string hex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!done_ || EVP_DigestFinal_ex(context_.get(), digest, &size) != 1)
            throw std::runtime_error("MD5 digest failed");
        static constexpr char HEX[] = "0123456789abcdef";
        std::string text;
        for (unsigned int k = 0; k < size; ++k) {
            // The high half of each byte comes first, so a byte 0xA7 gives "a7".
            text.push_back(HEX[digest[k] >> 4]);
            text.push_back(HEX[digest[k] & 0xF]);
        }
        return text;
    }

private:
    static constexpr std::size_t PIECE = 4096;

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
    bool done_ = false;
};

} // namespace

std::string md5_hex(std::string_view bytes)
{
    Md5 md5;
    md5.add(bytes);
    return md5.hex();
}

std::string make_difference_id(std::size_t position, std::size_t counter, char symbol,
                               std::u32string_view main_text, std::u32string_view sub_text)
{
    // Clearing the side that a deletion or an addition lacks makes the ID depend only on the text
    // of the side the step has.
    if (symbol == STEP_DELETE)
        sub_text = {};
    if (symbol == STEP_ADD)
        main_text = {};
    Md5 md5;
    md5.add(SALT);
    // For position 3, counter 0 and an addition, this adds "\n3+0(+)\n".
    md5.add("\n" + std::to_string(position) + "+" + std::to_string(counter) + "(" + symbol + ")\n");
    md5.add_utf8(main_text);
    md5.add("\n\n");
    md5.add_utf8(sub_text);
    return md5.hex();
}

} // namespace zelto::mddiff
