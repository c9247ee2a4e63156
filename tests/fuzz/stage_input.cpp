#include "stage_input.hpp"

#include "fuzz_targets.hpp"

#include "common/utf.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/input/md_file.hpp"

#include <cstdio>
#include <unordered_set>

namespace zelto::fuzz {

std::u32string text_of(std::string_view bytes)
{
    return common::decode_utf8_replacing(bytes);
}

std::vector<md2docx::MdLine> md_lines_of(std::u32string_view text)
{
    bool comment_open = false;
    return md2docx::Document::get_md_lines(md2docx::split_lines(md2docx::cleanse(text)), comment_open);
}

void expect_characters_from(std::u32string_view produced, std::u32string_view source,
                            std::u32string_view generated, const std::string& what)
{
    const std::unordered_set<char32_t> allowed(source.begin(), source.end());
    for (char32_t c : produced) {
        if (allowed.contains(c) || generated.find(c) != std::u32string_view::npos)
            continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        throw Violation(what + " holds " + code + ", which is not in the input: " + common::to_utf8(produced));
    }
}

} // namespace zelto::fuzz
