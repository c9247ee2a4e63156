/*
 * Writes an inline picture into a run container. The caption is cut from the path and the size
 * suffix from the alternative text. Requested sizes are resolved against the page less its
 * margins, and the width also less the paragraph's indents. When the file cannot be read or does
 * not parse as an image, the construct's source is written as characters. A warning is then
 * attached, once, to the Markdown line holding it. The helpers are file-local and share no state.
 */
#include "zelto_md2docx/inline_image.hpp"

#include "common/ooxml/image_info.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "common/warning_target.hpp"
#include "zelto_md2docx/chars_state.hpp"
#include "zelto_md2docx/form.hpp"
#include "zelto_md2docx/inline_chars.hpp"
#include "zelto_md2docx/inline_context.hpp"
#include "zelto_md2docx/inline_run_properties.hpp"
#include "zelto_md2docx/md_line.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zelto::md2docx {

namespace {

// One inch is 2.54 cm and 72 points.
constexpr double cm_per_point = 2.54 / 72.0;
// About the largest extent a drawing can hold.
constexpr double largest_cm = 75000.0;

struct RequestedSize {
    std::u32string alt; // without the size
    std::optional<double> width_cm;  // negative: a fraction of the text width
    std::optional<double> height_cm; // negative: a fraction of the text height
};

std::optional<double> number_of(const common::Match& match, size_t group)
{
    if (!match.matched(group))
        return std::nullopt;
    std::string text = common::to_utf8(match.str(group));
    // std::from_chars does not accept a leading '+'.
    if (text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

RequestedSize requested_size(const std::u32string& alt)
{
    // Example: 'logo:x2' gives alt 'logo', no width and a height of 2 cm.
    static const common::Regex sized(
        U"^(.*):([-+]?(?:[0-9]*\\.)?[0-9]+)?(?:x([-+]?(?:[0-9]*\\.)?[0-9]+)?)?\\z");
    auto match = sized.match_at(alt);
    if (!match)
        return {alt, std::nullopt, std::nullopt};
    return {match->str(1), number_of(*match, 2), number_of(*match, 3)};
}

std::u32string without_caption(const std::u32string& path)
{
    // The caption is dropped, and only the path before its blanks is kept.
    static const common::Regex captioned(U"^(.*?) +\"[^\"]*\"\\z");
    auto match = captioned.match_at(path);
    return match ? match->str(1) : path;
}

// A size in cm, a negative one taken as that fraction of `whole`; nothing
// when it comes to no positive length (the picture then keeps proportions).
std::optional<ooxml::Length> length_of(std::optional<double> cm, double whole_cm)
{
    if (!cm)
        return std::nullopt;
    // Example: -0.25 against a 16 cm text width gives 4 cm.
    double value = *cm < 0 ? -*cm * whole_cm : *cm;
    if (!(value > 0 && value <= largest_cm))
        return std::nullopt;
    ooxml::Length length = ooxml::Length::cm(value);
    if (length.emu() <= 0)
        return std::nullopt;
    return length;
}

std::optional<std::string> read_file(const std::u32string& path)
{
    if (path.empty())
        return std::nullopt;
    // The path is opened as it is given, so a relative one is taken from the working directory.
    std::ifstream in(std::filesystem::path(common::to_utf8(path)), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A read failure gives nothing rather than partial bytes.
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

bool is_picture(std::string_view data)
{
    try {
        ooxml::read_image_info(data);
        return true;
    } catch (const ooxml::ImageError&) {
        return false;
    }
}

void warn_unreadable(const InlineContext& context, const InlineImageSource& image, const std::u32string& path)
{
    std::u32string message = U"※ 警告: インライン画像「" + path + U"」が読み込めません";
    // With no lines to hold the warning, it goes to common::warn with a null target.
    if (context.lines.empty()) {
        common::warn(nullptr, message);
        return;
    }
    // The warning goes on the first line whose text contains the construct's source, or on the
    // first line when none does.
    auto holder = std::find_if(context.lines.begin(), context.lines.end(), [&](const MdLine& line) {
        return line.text.find(image.source) != std::u32string::npos;
    });
    MdLine& line = holder != context.lines.end() ? *holder : context.lines.front();
    // An identical message already on the line is not added again, so the same unreadable path
    // used twice on one line warns once.
    if (std::find(line.warning_messages.begin(), line.warning_messages.end(), message) ==
        line.warning_messages.end())
        line.append_warning_message(message);
}

} // namespace

void write_inline_image(ooxml::RunContainer container, const CharsState& state, const InlineContext& context,
                        const InlineImageSource& image)
{
    const Form& form = context.form;
    std::u32string path = without_caption(image.path);
    RequestedSize size = requested_size(image.alt);

    // Indents are counted in characters of the form's font size. Multiplying by font_size and
    // cm_per_point turns them into cm, so 2 characters at 10.5 pt come to about 0.74 cm.
    double indents = context.indents.first_line + context.indents.left + context.indents.right;
    PaperSize paper = form.paper();
    double text_width = paper.width_cm - form.left_margin - form.right_margin -
                        indents * form.font_size * cm_per_point;
    // Only the margins are taken from the height, because indents do not affect it.
    double text_height = paper.height_cm - form.top_margin - form.bottom_margin;

    ooxml::Picture picture;
    picture.name = common::to_u32(std::filesystem::path(common::to_utf8(path)).filename().string());
    picture.description = size.alt;
    picture.width = length_of(size.width_cm, text_width);
    picture.height = length_of(size.height_cm, text_height);
    // With neither size given, the picture is made one line high at the current font size in
    // points.
    if (!picture.width && !picture.height)
        picture.height = ooxml::Length::points(state.font_size * state.font_scale);

    // The data must both be read and parse as an image before anything is added to the container.
    if (auto data = read_file(path); data && is_picture(*data)) {
        picture.data = std::move(*data);
        // The picture takes the run properties of the current character state.
        tracked_container(container, state).add_picture(picture, decorate_chars(state, form));
        return;
    }
    // The whole source, with its alt text and path, appears as text.
    write_chars(container, state, form, image.source);
    warn_unreadable(context, image, path);
}

} // namespace zelto::md2docx
