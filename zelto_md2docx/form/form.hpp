#pragma once
// The document form: the settings that govern the whole Word document, read
// from the configuration header and then from the command-line options.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class MdLine;
struct Options;

struct PaperSize {
    double width_cm;
    double height_cm;
};

class Form {
public:
    std::u32string document_title;
    std::u32string document_style = U"n";
    std::u32string paper_size = U"A4";
    double top_margin = 3.5;
    double bottom_margin = 2.2;
    double left_margin = 3.0;
    double right_margin = 2.3;
    std::u32string header_string;
    std::u32string page_number = U": n :";
    bool line_number = false;
    std::u32string mincho_font = U"Times New Roman / ＭＳ 明朝";
    std::u32string gothic_font = U"ＭＳ ゴシック";
    std::u32string ivs_font = U"IPAmj明朝";
    double font_size = 12.0;
    double line_spacing = 2.14;
    std::u32string space_before;
    std::u32string space_after;
    bool auto_space = false;
    std::u32string version_number;
    std::u32string content_status;
    bool has_completed = false;
    std::u32string created_time;
    std::u32string modified_time;

    // Each setter takes a text as written and the key it was given under (for
    // the refusal message); it returns false, prints the refusal and keeps
    // the item when the value is not acceptable.
    bool set_document_title(std::u32string_view value, std::u32string_view item = U"document_title");
    bool set_document_style(std::u32string_view value, std::u32string_view item = U"document_style");
    bool set_paper_size(std::u32string_view value, std::u32string_view item = U"paper_size");
    bool set_top_margin(std::u32string_view value, std::u32string_view item = U"top_margin");
    bool set_bottom_margin(std::u32string_view value, std::u32string_view item = U"bottom_margin");
    bool set_left_margin(std::u32string_view value, std::u32string_view item = U"left_margin");
    bool set_right_margin(std::u32string_view value, std::u32string_view item = U"right_margin");
    bool set_header_string(std::u32string_view value, std::u32string_view item = U"header_string");
    bool set_page_number(std::u32string_view value, std::u32string_view item = U"page_number");
    bool set_line_number(std::u32string_view value, std::u32string_view item = U"line_number");
    bool set_mincho_font(std::u32string_view value, std::u32string_view item = U"mincho_font");
    bool set_gothic_font(std::u32string_view value, std::u32string_view item = U"gothic_font");
    bool set_ivs_font(std::u32string_view value, std::u32string_view item = U"ivs_font");
    bool set_font_size(std::u32string_view value, std::u32string_view item = U"font_size");
    bool set_line_spacing(std::u32string_view value, std::u32string_view item = U"line_spacing");
    bool set_space_before(std::u32string_view value, std::u32string_view item = U"space_before");
    bool set_space_after(std::u32string_view value, std::u32string_view item = U"space_after");
    bool set_auto_space(std::u32string_view value, std::u32string_view item = U"auto_space");
    bool set_version_number(std::u32string_view value, std::u32string_view item = U"version_number");
    bool set_content_status(std::u32string_view value, std::u32string_view item = U"content_status");
    bool set_has_completed(std::u32string_view value, std::u32string_view item = U"has_completed");
    bool set_created_time(std::u32string_view value, std::u32string_view item = U"created_time");
    bool set_modified_time(std::u32string_view value, std::u32string_view item = U"modified_time");

    // Hands the value to the setter of the item whose English or Japanese key
    // this is; nothing when there is no such item.
    std::optional<bool> set_by_key(std::u32string_view key, std::u32string_view value);

    // Settles the form: the header of the lines, then the options (either may
    // be absent), then the completion warning, the default title and the
    // page-number adaptation. `microseconds` is the conversion's start time.
    void configure(std::span<const MdLine> md_lines, const Options* options, long long microseconds);

    void read_header(std::span<const MdLine> md_lines);
    void apply_options(const Options& options);

    PaperSize paper() const;
    // Points between two baselines: line spacing times font size.
    double line_pitch() const { return line_spacing * font_size; }
};

// The numbers of a list text such as "1,,0.5", by place; an empty place,
// or one that is no number, holds none.
std::vector<std::optional<double>> list_numbers(std::u32string_view list);

// A number as the form accepts it (optional sign, optional digits and a
// point, digits); nothing for any other text or one too large.
std::optional<double> parse_number(std::u32string_view text);

// Whether the lines hold a "<Pgbr>" that stands alone between empty lines,
// which restarts page numbering.
bool has_section_break(std::span<const MdLine> md_lines);

// Every unescaped "N" outside "@font@" becomes "M".
std::u32string count_pages_of_document(std::u32string_view page_number);

} // namespace zelto::md2docx
