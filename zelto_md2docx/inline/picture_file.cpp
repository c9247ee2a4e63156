/*
 * Helpers for inline pictures: they take the size suffix off the alternative text, split a quoted
 * caption from the path, turn a requested size into a length and read the picture file. These
 * functions share no state. read_picture tests a file in three stages: it must be a regular file,
 * its first bytes must carry an image signature, and all of its bytes must parse as an image. Only
 * bytes that pass all three stages are returned.
 */
#include "zelto_md2docx/inline/picture_file.hpp"

#include "common/ooxml/image_info.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::md2docx {

namespace {

// Converts one regex group to a number, and an unmatched group gives nothing. A leading '+' is
// dropped because std::from_chars does not accept one, so '+2.5' becomes 2.5.
std::optional<double> number_of(const common::Match& match, size_t group)
{
    if (!match.matched(group))
        return std::nullopt;
    std::string text = common::to_utf8(match.str(group));
    if (text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

// A picture is any data that read_image_info parses without throwing ImageError.
bool is_picture(std::string_view data)
{
    try {
        ooxml::read_image_info(data);
        return true;
    } catch (const ooxml::ImageError&) {
        return false;
    }
}

} // namespace

RequestedSize requested_size(const std::u32string& alt)
{
    // Example: 'map:3x-0.5' gives alt 'map', width 3 and height -0.5 (half the text height).
    // 'map:' gives alt 'map' with no sizes, and text with no matching colon suffix is kept whole.
    static const common::Regex sized(
        U"^(.*):([-+]?(?:[0-9]*\\.)?[0-9]+)?(?:x([-+]?(?:[0-9]*\\.)?[0-9]+)?)?\\z");
    auto match = sized.match_at(alt);
    if (!match)
        return {alt, std::nullopt, std::nullopt};
    return {match->str(1), number_of(*match, 2), number_of(*match, 3)};
}

CaptionedPath split_caption(const std::u32string& path)
{
    // The lazy prefix stops before the blanks ahead of the final quoted caption. For example,
    // 'a.png  "Fig 1"' gives path 'a.png' and caption 'Fig 1'.
    static const common::Regex captioned(U"^(.*?) +\"([^\"]*)\"\\z");
    auto match = captioned.match_at(path);
    if (!match)
        return {path, U""};
    return {match->str(1), match->str(2)};
}

std::optional<ooxml::Length> picture_length(std::optional<double> cm, double whole_cm)
{
    if (!cm)
        return std::nullopt;
    // Example: -0.5 with whole_cm 16 gives 8 cm, while 3 stays 3 cm.
    double value = *cm < 0 ? -*cm * whole_cm : *cm;
    // Zero, and anything above largest_picture_extent, gives nothing. The negated test also
    // rejects NaN.
    if (!(value > 0 && value <= ooxml::largest_picture_extent.cm()))
        return std::nullopt;
    ooxml::Length length = ooxml::Length::cm(value);
    // A positive value whose EMU count comes out as zero or less is rejected too.
    if (length.emu() <= 0)
        return std::nullopt;
    return length;
}

std::u32string picture_name(const std::u32string& path)
{
    // Only the last path component is kept, so 'img/a.png' gives 'a.png'.
    return common::to_u32(std::filesystem::path(common::to_utf8(path)).filename().string());
}

std::optional<std::string> read_picture(const std::u32string& path, const std::filesystem::path& md_folder)
{
    if (path.empty())
        return std::nullopt;
    // The reader writes picture paths relative to the Markdown file, which
    // may be converted from another folder.
    std::filesystem::path file(common::to_utf8(path));
    std::error_code error;
    // A relative path that exists from the working directory is used as it is. The error_code
    // overloads report failure as false instead of throwing.
    if (file.is_relative() && !md_folder.empty() && !std::filesystem::exists(file, error))
        file = md_folder / file;
    // Only a regular file: a device or a pipe could be read without end.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Known by its first bytes: a large file of another kind is not read whole.
    std::string head(ooxml::image_signature_length, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the signature leaves a shorter head, which image_format then judges.
    head.resize(static_cast<size_t>(in.gcount()));
    if (!ooxml::image_format(head))
        return std::nullopt;
    std::ostringstream bytes;
    // The head bytes already taken from the stream are put back in front of the rest.
    bytes << head << in.rdbuf();
    if (in.bad() || !is_picture(bytes.view()))
        return std::nullopt;
    return std::move(bytes).str();
}


} // namespace zelto::md2docx
