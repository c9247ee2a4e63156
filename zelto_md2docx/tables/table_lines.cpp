#include "zelto_md2docx/tables/table_lines.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "zelto_md2docx/tables/table_formats.hpp"

namespace zelto::md2docx {

namespace {

// The row being joined. Each character is read once however many lines the
// row takes.
class RowInProgress {
public:
    void append(std::u32string_view line) { text_ += line; }

    // A row ending in an unescaped backslash goes on in the next line; the
    // backslash and the white space before it are dropped.
    bool take_continuation_backslash()
    {
        if (text_.empty() || text_.back() != U'\\' || !common::is_unescaped(text_, text_.size() - 1))
            return false;
        text_.pop_back();
        text_.resize(text_.size() - common::trailing_white_space(text_));
        if (text_.size() < scanned_)
            restart_scan();
        return true;
    }

    void scan()
    {
        for (; scanned_ < text_.size(); ++scanned_) {
            scanner_.feed(text_[scanned_]);
            closing_bar_.feed(text_[scanned_]);
            if (text_[scanned_] == U'|' && common::is_unescaped(text_, scanned_))
                ++bars_;
        }
    }

    const std::u32string& text() const { return text_; }
    const FormatRowScanner& scanner() const { return scanner_; }
    bool is_complete() const { return closing_bar_.closing_bar() != std::u32string_view::npos; }
    size_t cells() const { return bars_ > 0 ? bars_ - 1 : 0; }

    std::u32string release()
    {
        std::u32string text = std::move(text_);
        text_.clear();
        restart_scan();
        return text;
    }

private:
    void restart_scan()
    {
        scanned_ = 0;
        scanner_ = {};
        closing_bar_ = {};
        bars_ = 0;
    }

    std::u32string text_;
    size_t scanned_ = 0;
    FormatRowScanner scanner_;
    ClosingBarScanner closing_bar_;
    size_t bars_ = 0;
};

// A configuration row written on several lines. Rows of bars alone are rows
// of empty cells, never part of one; a lone "|" is one of its empty cells.
bool continues_configuration(const RowInProgress& row, std::u32string_view next)
{
    if (!row.scanner().is_format_only() || !row.scanner().has_marks())
        return false;
    FormatRowScanner scanner;
    for (char32_t c : next)
        scanner.feed(c);
    return scanner.is_format_only() && (scanner.has_marks() || next == U"|");
}

bool begins_row(std::u32string_view line)
{
    static const common::Regex head(U"(?::\\s*)?\\|");
    return head.match_at(line).has_value();
}

} // namespace

std::vector<std::u32string> get_tab_lines(const std::vector<std::u32string>& lines)
{
    std::vector<std::u32string_view> texts;
    for (const auto& line : lines) {
        std::u32string_view text = line;
        text.remove_prefix(common::leading_white_space(text));
        if (!text.empty())
            texts.push_back(text);
    }

    std::vector<std::u32string> rows;
    std::optional<size_t> configuration_cells;
    RowInProgress row;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::u32string_view line = texts[i];
        const bool has_next = i + 1 < texts.size();
        const std::u32string_view next = has_next ? texts[i + 1] : std::u32string_view();
        row.append(line);
        if (row.take_continuation_backslash())
            continue;
        row.scan();
        if (has_next && continues_configuration(row, next))
            continue;
        if (has_next && line == U"|" && configuration_cells && row.cells() < *configuration_cells)
            continue; // cells of one row on lines of their own
        if (!row.is_complete())
            continue;
        if (has_next && !begins_row(next))
            continue;
        if (!configuration_cells)
            if (auto configuration = read_configuration_row(row.text()))
                configuration_cells = configuration->cells.size();
        rows.push_back(row.release());
    }
    return rows;
}

} // namespace zelto::md2docx
