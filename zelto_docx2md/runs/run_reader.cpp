/*
 * Turns the XML lines of a paragraph's runs into character items, each holding a run's text and
 * the opening and closing markers of its decorations. RunReader walks the lines once. It builds
 * the current run in current_ and keeps state that spans runs: open fields, the tracked-change
 * kind, ruby, width and list numbering. Property tags fill current_'s markers, text lines extend
 * its characters, and the closing w:r tag moves it into the result. Two passes then fix up ruby
 * groups and circled numbers.
 */
#include "zelto_docx2md/runs/run_reader.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"
#include "dialect/decoration_tables.hpp"
#include "dialect/font_pair.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace zelto::docx2md {

namespace {

using K = FontDecorator;

// Holds a family's first name and up to five other spellings; unused slots stay empty.
struct FontFamily {
    std::u32string_view first_name;
    std::array<std::u32string_view, 5> other_names;
};

constexpr std::array<FontFamily, 9> FONT_FAMILIES = {{
    {U"ＭＳ 明朝", {U"ＭＳ明朝", U" ＭＳ 明朝;MS Mincho", U" MS Mincho;ＭＳ 明朝", U" Mincho;MS Mincho"}},
    {U"ＭＳ ゴシック", {U"ＭＳゴシック", U" ＭＳ ゴシック;MS Gothic", U" MS Gothic;ＭＳ ゴシック", U" Gothic;MS Gothic"}},
    {U"ＭＳ Ｐ明朝", {U"ＭＳＰ明朝", U" ＭＳ Ｐ明朝;MS PMincho", U" MS PMincho;ＭＳ Ｐ明朝", U" PMincho;MS PMincho"}},
    {U"ＭＳ Ｐゴシック",
     {U"ＭＳＰゴシック", U" ＭＳ Ｐゴシック;MS PGothic", U" MS PGothic; ＭＳ Ｐゴシック", U" PGothic;MS PGothic"}},
    {U"游明朝", {U"Yu Mincho"}},
    {U"游ゴシック", {U"Yu Gothic"}},
    {U"ヒラギノ明朝", {U"Hiragino Mincho"}},
    {U"ヒラギノ角ゴ", {U"Hiragino Kaku Gothic"}},
    {U"ヒラギノ丸ゴ", {U"Hiragino Maru Gothic"}},
}};

// Maps a listed other spelling to its family's first name and returns any other name as given. The
// empty test stops an empty name from matching the unused empty slots.
std::u32string family_name(std::u32string name)
{
    for (const auto& family : FONT_FAMILIES)
        if (std::find(family.other_names.begin(), family.other_names.end(), name) != family.other_names.end()
            && !name.empty())
            return std::u32string(family.first_name);
    return name;
}

std::u32string attribute_text(const XmlLine& line, std::string_view name)
{
    const std::string_view* value = line.attribute(name);
    return value ? common::to_u32(*value) : std::u32string();
}

// A number written whole when it has no fraction: 6, 10.5, 0.8.
std::u32string number_text(double value)
{
    std::string text = common::format_number(value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return common::to_u32(text);
}

bool is_digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads only plain digit strings of at most twelve characters, which keeps std::stoll in range. A
// sign, a fraction or a longer value gives nothing.
std::optional<long long> number_attribute(const XmlLine& line, std::string_view name)
{
    const std::string_view* value = line.attribute(name);
    if (!value || !is_digits(*value) || value->size() > 12)
        return std::nullopt;
    return std::stoll(std::string(*value));
}

bool is_upper_hex(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
}

bool is_letters(std::string_view text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Returns w:val only when it is the line's first attribute; otherwise it returns nullptr, even if
// w:val comes later.
const std::string_view* first_value(const XmlLine& line)
{
    if (line.attributes().empty() || line.attributes().front().name != "w:val")
        return nullptr;
    return &line.attributes().front().value;
}

// A tag is bare only when it has no attributes at all, so a w:b carrying a w:val sets no bold.
bool is_bare(const XmlLine& line, std::string_view tag)
{
    return line.starts(tag) && line.attributes().empty();
}

class RunReader {
public:
    RunReader(RunVariant variant, const RunReaderTables& tables) : variant_(variant), tables_(tables) {}

    // Empty text lines are skipped. Ruby repair runs before the circled-number pass, which reads
    // the decorations as the repair left them. result_ is moved out, so the reader serves a single
    // read.
    RunsRead read(XmlSpan lines)
    {
        for (const auto& line : lines)
            if (!(line.kind() == XmlLine::Kind::text && line.text().empty()))
                read_line(line);
        repair_ruby();
        keep_font_of_circled_numbers();
        return std::move(result_);
    }

private:
    FieldState field_state() const { return fields_.empty() ? FieldState::none : fields_.back(); }

    // Any open field, nested or outer, that has reached its separator hides the lines that follow
    // until that field ends.
    bool in_field_result() const
    {
        return std::find(fields_.begin(), fields_.end(), FieldState::separate) != fields_.end();
    }

    // Sets both markers of a kind together; passing empty strings clears the kind.
    void set_both(K::Kind kind, std::u32string_view opening, std::u32string_view closing)
    {
        current_.fr_fd_cls[kind] = opening;
        current_.bk_fd_cls[kind] = closing;
    }

    // A marker item carries no decorations of its own.
    void append_marker(std::u32string text)
    {
        CharsDatum item;
        item.chars = std::move(text);
        result_.chars_data.push_back(std::move(item));
    }

    // Returns true for every w:fldChar with a type, so the line is consumed even when the type is
    // unknown. A separator or end with no open field then changes nothing. At a separator, the
    // decorations gathered so far are cleared from the run being built.
    bool read_field_char(const XmlLine& line)
    {
        if (!line.starts("w:fldChar"))
            return false;
        const std::string_view* type = line.attribute("w:fldCharType");
        if (!type)
            return false;
        if (*type == "begin") {
            fields_.push_back(FieldState::begin);
        } else if (*type == "separate" && !fields_.empty()) {
            current_.fr_fd_cls.reset_fds();
            current_.bk_fd_cls.reset_fds();
            fields_.back() = FieldState::separate;
        } else if (*type == "end" && !fields_.empty()) {
            fields_.pop_back();
        }
        return true;
    }

    // Builds one font marker from the ASCII and kanji names. For example, w:ascii="A" given alone
    // takes its kanji half K from the form's mincho pair, giving "A / K", unless both halves are
    // the same name. The form's mincho font writes no marker, its gothic font writes "`", and any
    // other font writes "@font@".
    void read_fonts(const XmlLine& line)
    {
        std::u32string ascii = family_name(attribute_text(line, "w:ascii"));
        // The complex-script font stands for the kanji only when it is the
        // one name given: beside an ASCII font it is no kanji font.
        std::u32string kanji = family_name(line.attribute("w:eastAsia") ? attribute_text(line, "w:eastAsia")
                                           : ascii.empty()              ? attribute_text(line, "w:cs")
                                                                        : U"");
        // A half left out is inherited, as word processors read it; taken as
        // the whole font, LibreOffice's ASCII-only settings would put the
        // kanji in an ASCII font once the text comes back to Word.
        if (ascii.empty() != kanji.empty()) {
            const dialect::FontPair mincho = dialect::font_pair(tables_.frm.mincho_font);
            (ascii.empty() ? ascii : kanji) = family_name(ascii.empty() ? mincho.ascii : mincho.kanji);
        }
        std::u32string font;
        if (ascii.empty() || kanji.empty() || ascii == kanji)
            font = ascii.empty() ? kanji : ascii;
        else
            font = ascii + U" / " + kanji;
        const Form& frm = tables_.frm;
        if (font.empty() || font == frm.mincho_font)
            return;
        const std::u32string decoration = font == frm.gothic_font ? U"`" : U"@" + font + U"@";
        set_both(K::font_name, decoration, decoration);
    }

    // Converts half points to points at one decimal and marks the size s against the form's size
    // f. Below 0.4 f or above 1.6 f it writes "@size@"; otherwise it writes "---", "--", nothing
    // between 0.9 f and 1.1 f, "++" or "+++". With f = 10.5, w:sz 28 gives 14, above 1.3 f =
    // 13.65, so "+++"; w:sz 16 gives 8, between 7.35 and 9.45, so "--".
    void read_size(double half_points)
    {
        const double s = common::round_half_even(half_points / 2, 1);
        const double f = tables_.frm.font_size;
        std::u32string decoration;
        if (s < 0.4 * f || s > 1.6 * f)
            decoration = U"@" + number_text(s) + U"@";
        else if (s < 0.7 * f)
            decoration = U"---";
        else if (s < 0.9 * f)
            decoration = U"--";
        else if (s <= 1.1 * f)
            return;
        else if (s <= 1.3 * f)
            decoration = U"++";
        else
            decoration = U"+++";
        set_both(K::font_scale, decoration, decoration);
    }

    // Every width is kept for end_run, but only a width below 90 or above 110 percent sets a
    // marker. Narrow text opens with ">>" or ">>>", and wide text opens with "<<" or "<<<".
    void read_width(long long percent)
    {
        width_ = percent;
        if (percent < 70)
            set_both(K::font_width, U">>>", U"<<<");
        else if (percent < 90)
            set_both(K::font_width, U">>", U"<<");
        else if (percent > 130)
            set_both(K::font_width, U"<<<", U">>>");
        else if (percent > 110)
            set_both(K::font_width, U"<<", U">>");
    }

    // Opening w:numPr starts with no id and level 0, and a paragraph style may supply the id. At
    // the closing tag, if there is a style table and an id, the matching style's next number and a
    // space are appended to the current run's text.
    void read_numbering(const XmlLine& line)
    {
        if (line.opens("w:numPr") && line.attributes().empty()) {
            list_id_.clear();
            list_level_ = "0";
        } else if (line.is_empty_element("w:numId")) {
            if (const std::string_view* value = line.attribute("w:val"))
                list_id_ = *value;
        } else if (line.is_empty_element("w:pStyle")) {
            if (const std::string_view* value = line.attribute("w:val"))
                if (auto id = list_id_of_style(*value))
                    list_id_ = *id;
        } else if (line.starts("w:ilvl")) {
            if (const std::string_view* value = line.attribute("w:val"))
                list_level_ = *value;
        } else if (line.closes("w:numPr") && tables_.auto_numbering_styles && !list_id_.empty()) {
            // List 0 is numbering removed: find() knows no such key.
            if (auto* style = tables_.auto_numbering_styles->find(AutoNumberingStyles::key_of(list_id_, list_level_)))
                current_.chars += next_number_text(*style) + U" ";
        }
    }

    void read_footnote_reference(const XmlLine& line)
    {
        const std::string_view* id = line.attribute("w:id");
        // A reference to no footnote of the table writes nothing.
        if (!id || !tables_.footnotes)
            return;
        const auto found = tables_.footnotes->find(*id);
        if (found == tables_.footnotes->end())
            return;
        current_.chars += U"[^" + common::to_u32(*id) + U"]";
        result_.footnotes[std::string(*id)] = found->second;
    }

    // A run with no characters is dropped along with its decorations. Either way, width and
    // current_ are reset for the next run.
    void end_run()
    {
        if (!current_.chars.empty()) {
            if (tracked_ == TrackedChange::deleted)
                set_both(K::track_changes, U"->", U"<-");
            else if (tracked_ == TrackedChange::inserted)
                set_both(K::track_changes, U"+>", U"<+");
            if (in_ruby_text_)
                set_both(K::font_scale, U"", U"");
            // A run made only of ideographic spaces under a width loses its width marker and
            // becomes a spacing marker of width × count / 100. Two spaces at 60 percent give
            // "<1.2>".
            if (width_ != 100 && std::all_of(current_.chars.begin(), current_.chars.end(),
                                             [](char32_t c) { return c == U'\u3000'; })) {
                set_both(K::font_width, U"", U"");
                const double spacing = static_cast<double>(width_) * static_cast<double>(current_.chars.size()) / 100;
                current_.chars = U"<" + number_text(spacing) + U">";
            }
            result_.chars_data.push_back(std::move(current_));
        }
        width_ = 100;
        current_ = CharsDatum();
    }

    // The order of tests decides which step owns a line. A property change swallows every line to
    // its end; fields come next; then the math and picture tables may take the line; only after
    // that are text and tags read.
    void read_line(const XmlLine& line)
    {
        // 1: the former formatting of a tracked format change.
        if (in_property_change_) {
            if (line.closes("w:rPrChange"))
                in_property_change_ = false;
            return;
        }
        if (line.opens("w:rPrChange")) {
            in_property_change_ = true;
            return;
        }
        // 2: fields; the instruction is read as text, the result dropped.
        if (read_field_char(line) || in_field_result())
            return;
        // 3, 4
        if (tables_.math && tables_.math->take(line, tracked_, result_.chars_data))
            return;
        if (tables_.pictures && tables_.pictures->take(line, tracked_, result_.chars_data))
            return;
        // 19, first: no test of a tag's name below holds for text.
        if (!line.is_tag()) {
            // Text is prepared with the innermost field's state and added to the current run.
            CharsDatum::append_imm(current_.chars,
                                   CharsDatum::prepare_imm(field_state(), common::to_u32(line.text()), variant_));
            return;
        }
        // 5: moved text is Word's deletion at one place and insertion at the other.
        if (line.opens("w:del") || line.opens("w:moveFrom")) {
            tracked_ = TrackedChange::deleted;
        } else if (line.opens("w:ins") || line.opens("w:moveTo")) {
            tracked_ = TrackedChange::inserted;
        } else if (line.closes("w:del") || line.closes("w:ins") || line.closes("w:moveFrom")
                   || line.closes("w:moveTo")) {
            tracked_ = TrackedChange::none;
        } else if (line.opens("w:ruby")) { // 6
            append_marker(U"^<");
            in_ruby_text_ = true;
        } else if (line.opens("w:rubyBase")) {
            append_marker(U">/<");
            in_ruby_text_ = false;
        } else if (line.closes("w:ruby")) {
            append_marker(U">$");
            in_ruby_text_ = false;
        } else if (line.opens("w:rPr")) { // 7
            if (line.attributes().empty()) {
                current_.fr_fd_cls.reset_fds();
                current_.bk_fd_cls.reset_fds();
            }
            has_size_ = false;
        } else if (line.starts("w:rFonts")) { // 8
            read_fonts(line);
        } else if (line.starts("w:sz") || line.starts("w:szCs")) { // 9
            // w:szCs is the size of complex scripts: only a run without w:sz takes it.
            const auto value = number_attribute(line, "w:val");
            // w:szCs 24 followed by w:sz 20 ends with size 20, whereas a w:sz seen first makes a
            // later w:szCs change nothing.
            if (value && *value > 0 && (line.name() == "w:sz" || !has_size_))
                read_size(static_cast<double>(*value));
            has_size_ = has_size_ || line.name() == "w:sz";
        } else if (line.starts("w:w")) { // 10
            if (const auto value = number_attribute(line, "w:val"); value && *value > 0)
                read_width(*value);
        } else if (is_bare(line, "w:i")) { // 11
            set_both(K::italic, U"*", U"*");
        } else if (is_bare(line, "w:b")) {
            set_both(K::bold, U"**", U"**");
        } else if (is_bare(line, "w:strike")) {
            set_both(K::strike, U"~~", U"~~");
        } else if (line.starts("w:bdr")) { // 12
            set_both(K::frame, U"[|", U"|]");
        } else if (line.starts("w:u")) { // 13
            const std::u32string value = attribute_text(line, "w:val");
            // "none" is no underline; the rule as written would make it single.
            if (value != U"none") {
                const std::u32string decoration = U"_" + dialect::underline_code_of(value) + U"_";
                set_both(K::underline, decoration, decoration);
            }
        } else if (line.starts("w:color")) { // 14
            // Only upper-case hex values are read, so a value such as "auto" writes no colour.
            if (const std::string_view* value = first_value(line); value && is_upper_hex(*value)) {
                const std::u32string decoration = U"^" + dialect::color_marker_of(common::to_u32(*value)) + U"^";
                set_both(K::font_color, decoration, decoration);
            }
        } else if (line.starts("w:highlight")) { // 15
            // "none", "white" and the like have no marker: md2docx would not read one back.
            if (const std::string_view* value = first_value(line);
                value && is_letters(*value) && !dialect::highlight_of(common::to_u32(*value)).empty()) {
                const std::u32string decoration = U"_" + common::to_u32(*value) + U"_";
                set_both(K::highlight_color, decoration, decoration);
            }
        } else if (line.starts("w:vertAlign")) { // 16
            // Any other alignment value leaves the kind as it was.
            if (const std::string_view* value = line.attribute("w:val")) {
                if (*value == "subscript")
                    set_both(K::sub_or_sup, U"_{", U"_}");
                else if (*value == "superscript")
                    set_both(K::sub_or_sup, U"^{", U"^}");
            }
        } else if (line.opens("w:numPr") || line.closes("w:numPr") || line.starts("w:numId")
                   || line.starts("w:ilvl") || line.is_empty_element("w:pStyle")) { // 17
            read_numbering(line);
        } else if (line.starts("w:footnoteReference")) { // 18
            read_footnote_reference(line);
        } else if (is_bare(line, "w:tab")) { // 20
            current_.chars += U'\t';
        } else if (is_bare(line, "w:br")) {
            current_.chars += U'\n';
        } else if (line.closes("w:r")) { // 22
            end_run();
        }
    }

    // "^<" ruby "^>/<" base ">$": the whole ruby takes the base's decorations.
    void repair_ruby()
    {
        auto& items = result_.chars_data;
        for (size_t i = 4; i < items.size(); ++i) {
            if (items[i - 4].chars != U"^<" || items[i - 2].chars != U">/<" || items[i].chars != U">$")
                continue;
            items[i - 4].fr_fd_cls = items[i - 1].fr_fd_cls;
            items[i].bk_fd_cls = items[i - 1].bk_fd_cls;
            for (size_t j : {i - 1, i - 3}) {
                items[j].fr_fd_cls = FontDecorator();
                items[j].bk_fd_cls = FontDecorator();
            }
        }
    }

    static bool is_circled_number(char32_t c)
    {
        return c == U'⓪' || (c >= U'①' && c <= U'⑳') || (c >= U'㉑' && c <= U'㉟') || (c >= U'㊱' && c <= U'㊿');
    }

    // Word sets the kanji font on circled numbers of its own accord; they keep
    // the font of the text around them.
    void keep_font_of_circled_numbers()
    {
        // Suppose the item before closes with "@A / B@". The at signs are stripped, and the part
        // after the last "/", trimmed of leading spaces, gives "B". A circled-number item marked
        // "@B@" on both sides then takes "@A / B@" instead. With no font before, the form's mincho
        // font is split the same way, and a matching item's font marker is cleared.
        auto& items = result_.chars_data;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& chars = items[i].chars;
            if (chars.empty() || !std::all_of(chars.begin(), chars.end(), is_circled_number))
                continue;
            const std::u32string before = i == 0 ? U"" : items[i - 1].bk_fd_cls[K::font_name];
            std::u32string font = before.empty() ? tables_.frm.mincho_font : before;
            if (!before.empty() && font.size() >= 2 && font.front() == U'@' && font.back() == U'@')
                font = font.substr(1, font.size() - 2);
            const size_t slash = font.rfind(U'/');
            std::u32string kanji = slash == std::u32string::npos ? font : font.substr(slash + 1);
            kanji.erase(0, kanji.find_first_not_of(U' '));
            const std::u32string decoration = U"@" + kanji + U"@";
            if (items[i].fr_fd_cls[K::font_name] == decoration && items[i].bk_fd_cls[K::font_name] == decoration) {
                items[i].fr_fd_cls[K::font_name] = before;
                items[i].bk_fd_cls[K::font_name] = before;
            }
        }
    }

    RunVariant variant_;
    // Held by reference, so the tables must outlive the reader.
    const RunReaderTables& tables_;
    RunsRead result_;
    CharsDatum current_;
    std::vector<FieldState> fields_; // one per open field, nested
    TrackedChange tracked_ = TrackedChange::none;
    bool in_property_change_ = false;
    bool in_ruby_text_ = false;
    bool has_size_ = false;
    // The current run's width in percent; 100 means the run has no width.
    long long width_ = 100;
    // The list id and level are gathered across the numPr lines and read at its closing tag.
    std::string list_id_;
    std::string list_level_ = "0";
};

} // namespace

// A new reader is built for each call, so no state carries over from one paragraph to the next.
RunsRead get_chars_data(XmlSpan lines, RunVariant variant, const RunReaderTables& tables)
{
    return RunReader(variant, tables).read(lines);
}

} // namespace zelto::docx2md
