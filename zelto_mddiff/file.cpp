#include "zelto_mddiff/file.hpp"

#include "common/decode.hpp"
#include "common/file_bytes.hpp"
#include "common/messages.hpp"
#include "common/text.hpp"

#include <optional>

namespace zelto::mddiff {

namespace {

// Lines with their line feeds; the last one lacks it when the text does.
std::vector<std::u32string_view> lines_of(std::u32string_view text)
{
    std::vector<std::u32string_view> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find(U'\n', begin);
        end = end == std::u32string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

bool is_empty_line(std::u32string_view line)
{
    return line.empty() || line == U"\n";
}

bool closes_comment(std::u32string_view line)
{
    return line.substr(0, line.size() - common::trailing_white_space(line)).ends_with(U"-->");
}

} // namespace

void File::set_up_from_file(const std::string& name)
{
    file_name = name;
    const std::optional<std::string> bytes = common::read_file_bytes(name);
    if (!bytes)
        throw ReadError("error: bad file \"" + name + "\"");
    auto decoded = common::decode_input(*bytes);
    if (!decoded) {
        common::print_message("※ エラー: データを読みません（Markdownでないかも？）");
        throw DataError("failed to read data");
    }
    // Line ends and a byte-order mark as the converters read them, so that
    // a file saved with CR LF still has empty lines between its paragraphs.
    // Most files have neither, and are spared a copy of the whole text.
    std::u32string& text = decoded->text;
    const bool plain = !text.starts_with(U'\uFEFF') && text.find(U'\r') == std::u32string::npos;
    set_up_from_text(plain ? std::move(text) : common::normalise_line_ends(text));
}

bool File::opens_comment(std::u32string_view line)
{
    return line.substr(common::leading_white_space(line)).starts_with(U"<!--");
}

void File::set_up_from_text(std::u32string text)
{
    file_text = std::move(text);
    raw_paragraphs = get_raw_paragraphs(file_text);
    cmp_paragraphs = get_cmp_paragraphs(raw_paragraphs);
}

std::vector<std::u32string> File::get_raw_paragraphs(std::u32string_view text)
{
    const std::vector<std::u32string_view> lines = lines_of(text);
    // A paragraph is a run of whole lines: the text from its first line up to
    // the next paragraph's, copied once.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t k = 0;
    auto take_line = [&] { end += lines[k++].size(); };
    if (!lines.empty() && opens_comment(lines[0])) {
        while (k < lines.size()) {
            const bool closes = closes_comment(lines[k]);
            take_line();
            if (closes)
                break;
        }
    }
    while (k < lines.size() && is_empty_line(lines[k]))
        take_line();

    std::vector<std::u32string> paragraphs;
    paragraphs.emplace_back(text.substr(begin, end - begin));
    while (k < lines.size()) {
        begin = end;
        take_line();
        while (k < lines.size() && !is_empty_line(lines[k]))
            take_line();
        while (k < lines.size() && is_empty_line(lines[k]))
            take_line();
        paragraphs.emplace_back(text.substr(begin, end - begin));
    }
    return paragraphs;
}

std::vector<std::u32string> File::get_cmp_paragraphs(const std::vector<std::u32string>& raw_paragraphs)
{
    std::vector<std::u32string> items;
    items.reserve(raw_paragraphs.size());
    for (const std::u32string& raw : raw_paragraphs) {
        const std::size_t end = raw.find_last_not_of(U'\n');
        items.push_back(end == std::u32string::npos ? std::u32string() : raw.substr(0, end + 1));
    }
    return items;
}

HeadValues File::get_configs(const std::vector<std::u32string>& paragraphs)
{
    return paragraphs.empty() ? HeadValues() : get_head_values(paragraphs.front());
}

std::vector<std::u32string>& File::set_configs(std::vector<std::u32string>& paragraphs, const HeadValues& values)
{
    if (!paragraphs.empty())
        set_head_values(paragraphs.front(), values);
    return paragraphs;
}

std::vector<std::u32string>& File::reset_configs(std::vector<std::u32string>& paragraphs)
{
    if (!paragraphs.empty())
        reset_head_values(paragraphs.front());
    return paragraphs;
}

} // namespace zelto::mddiff
