#include "zelto_md2docx/input/md_file.hpp"

#include "common/decode.hpp"
#include "common/text.hpp"
#include "zelto_md2docx/conversion_error.hpp"

#include <cstdio>
#include <memory>

namespace zelto::md2docx {

namespace {

bool read_stream(std::FILE* stream, std::string& bytes)
{
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, count);
    return !std::ferror(stream);
}

bool read_bytes(const std::string& name, std::string& bytes)
{
    if (name == "-")
        return read_stream(stdin, bytes);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
    return file && read_stream(file.get(), bytes);
}

} // namespace

MdFile MdFile::read(const std::string& name)
{
    std::string bytes;
    if (!read_bytes(name, bytes))
        stop_conversion("※ エラー: 入力ファイル「" + name + "」の読込みに失敗しました");
    return MdFile(name, std::move(bytes));
}

MdFile::MdFile(std::string file_name, std::string bytes) : name(std::move(file_name)), raw_data(std::move(bytes))
{
    auto decoded = common::decode_input(raw_data);
    if (!decoded)
        stop_conversion("※ エラー: データを読みません（Markdownでないかも？）");
    encoding = std::move(decoded->encoding);
    decoded_data = std::move(decoded->text);
    cleansed_data = cleanse(decoded_data);
    splited_data = split_lines(cleansed_data);
}

std::u32string cleanse(std::u32string_view text)
{
    std::u32string lf = common::normalise_line_ends(text);
    if (!lf.starts_with(U"<!--"))
        return lf;
    size_t close = lf.find(U"-->", 4);
    if (close == std::u32string::npos)
        return lf;
    size_t header_end = close + 3;
    size_t body = lf.find_first_not_of(U'\n', header_end);
    if (body == std::u32string::npos)
        body = lf.size();
    return lf.substr(0, header_end) + U"\n\n" + lf.substr(body);
}

std::vector<std::u32string> split_lines(std::u32string_view text)
{
    std::vector<std::u32string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(U'\n', start)) != std::u32string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    lines.emplace_back();
    return lines;
}

} // namespace zelto::md2docx
