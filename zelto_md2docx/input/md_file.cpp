/*
 * Carries one input file through its stages in order: raw bytes, decoded text with its encoding,
 * cleansed text, and finally lines. The constructor runs every stage, so all fields are filled
 * once it returns. A failure to read or decode stops the conversion instead.
 */
#include "zelto_md2docx/input/md_file.hpp"

#include "common/decode.hpp"
#include "common/file_bytes.hpp"
#include "common/text.hpp"
#include "common/conversion_error.hpp"

#include <optional>

namespace zelto::md2docx {

MdFile MdFile::read(const std::string& name)
{
    std::optional<std::string> bytes = common::read_file_bytes(name);
    if (!bytes)
        common::stop_conversion("※ エラー: 入力ファイル「" + name + "」の読込みに失敗しました");
    return MdFile(name, std::move(*bytes));
}

MdFile::MdFile(std::string file_name, std::string bytes) : name(std::move(file_name)), raw_data(std::move(bytes))
{
    auto decoded = common::decode_input(raw_data);
    if (!decoded)
        common::stop_conversion("※ エラー: データを読みません（Markdownでないかも？）");
    encoding = std::move(decoded->encoding);
    decoded_data = std::move(decoded->text);
    cleansed_data = cleanse(decoded_data);
    splited_data = split_lines(cleansed_data);
}

std::u32string cleanse(std::u32string_view text)
{
    std::u32string lf = common::normalise_line_ends(text);
    // Only text whose very first characters, after line ends are normalised, open a comment is
    // changed.
    if (!lf.starts_with(U"<!--"))
        return lf;
    // Searching from 4 skips the opener's own hyphens, so "<!-->" is not taken as closed by
    // itself.
    size_t close = lf.find(U"-->", 4);
    if (close == std::u32string::npos)
        return lf;
    size_t header_end = close + 3;
    size_t body = lf.find_first_not_of(U'\n', header_end);
    if (body == std::u32string::npos)
        body = lf.size();
    // Example: "<!-- x -->\n\n\n# A" becomes "<!-- x -->\n\n# A", so any run of line feeds after
    // the header becomes exactly one empty line.
    return lf.substr(0, header_end) + U"\n\n" + lf.substr(body);
}

std::vector<std::u32string> split_lines(std::u32string_view text)
{
    std::vector<std::u32string> lines = common::split_lines(text);
    lines.emplace_back();
    return lines;
}

} // namespace zelto::md2docx
