// Settling the form: the configuration header, the options, and the
// adjustments that depend on the whole document.
#include "zelto_md2docx/form/form.hpp"

#include "common/messages.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "dialect/header.hpp"
#include "zelto_md2docx/input/md_line.hpp"

#include <cstdio>
#include <vector>

namespace zelto::md2docx {

namespace {

// A comment line holding no setting is ignored; a known key goes to the form along with the key
// itself, while an unknown key only prints a warning and reading goes on.
void read_setting(Form& form, std::u32string_view comment)
{
    const auto setting = dialect::read_header_setting(comment);
    if (!setting)
        return;
    if (const auto item = dialect::find_form_item(setting->key)) {
        form.set(*item, setting->value, setting->key);
        return;
    }
    std::u32string message = U"※ 警告: 「";
    message += setting->key;
    message += U"」という設定項目は存在しません";
    common::print_message(message);
}

// Positions of the unescaped "N" and "M" of a page-number format, leaving out
// those inside "@font@".
std::vector<size_t> page_count_letters(std::u32string_view format)
{
    std::vector<size_t> positions;
    bool in_font = false;
    // Escaped characters are skipped, so they neither open nor close a font span and are never
    // counted; for "- n/N - @New@" only position 4 is returned, not the "N" of "New".
    for (size_t i = 0; i < format.size(); ++i) {
        if (!common::is_unescaped(format, i))
            continue;
        if (format[i] == U'@')
            in_font = !in_font;
        else if (!in_font && (format[i] == U'N' || format[i] == U'M'))
            positions.push_back(i);
    }
    return positions;
}

std::u32string hexadecimal(long long value)
{
    char digits[32];
    // The value goes through unsigned, so it is printed as up to 16 hexadecimal digits, well
    // inside the buffer; 255 gives "ff".
    std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(value));
    return std::u32string(digits, digits + std::char_traits<char>::length(digits));
}

} // namespace

void Form::read_header(std::span<const MdLine> md_lines)
{
    // The header is read only when the very first line opens a comment; reading stops at the first
    // line with text outside the comment or at the line that closes it.
    if (md_lines.empty() || !md_lines.front().raw_text.starts_with(U"<!--"))
        return;
    for (const MdLine& line : md_lines) {
        if (!line.text.empty())
            break;
        read_setting(*this, line.comment);
        if (line.raw_text.ends_with(U"-->"))
            break;
    }
}

void Form::configure(std::span<const MdLine> md_lines, const dialect::FormOptions* options, long long microseconds)
{
    // Options are applied after the header, so a command-line value overrides the header's, and
    // the completion warning is checked after both because either can set it.
    read_header(md_lines);
    if (options)
        options->apply_to(*this);
    if (has_completed)
        common::print_message("※ 警告: 備考書（コメント）は削除されます");
    // An empty title becomes the start time in hexadecimal, e.g. 255 microseconds gives "0xff".
    if (document_title.empty())
        document_title = U"0x" + hexadecimal(microseconds);
    // Without a standalone "<Pgbr>", every section-page letter turns into a document-page letter;
    // with one, a warning is printed only when the format holds an "N" or "M".
    if (!has_section_break(md_lines))
        page_number = count_pages_of_document(page_number);
    else if (!page_count_letters(page_number).empty())
        common::print_message(
            "※ 警告: \"<Pgbr>\"を含む場合、Libreofficeでは総ページ番号を適切に表示できません");
}

bool has_section_break(std::span<const MdLine> md_lines)
{
    static const common::Regex section_break(U"\\s*<Pgbr>\\s*");
    for (size_t i = 0; i < md_lines.size(); ++i) {
        if (!section_break.full_match(md_lines[i].text))
            continue;
        // A "<Pgbr>" (spaces around it allowed) counts only when the lines on both sides are empty
        // or are the file's ends.
        bool alone_before = i == 0 || md_lines[i - 1].text.empty();
        bool alone_after = i + 1 == md_lines.size() || md_lines[i + 1].text.empty();
        if (alone_before && alone_after)
            return true;
    }
    return false;
}

std::u32string count_pages_of_document(std::u32string_view page_number)
{
    std::u32string format(page_number);
    // For "n/N" the result is "n/M"; an escaped "N" or one inside "@...@" stays as it is.
    for (size_t i : page_count_letters(format))
        if (format[i] == U'N')
            format[i] = U'M';
    return format;
}

} // namespace zelto::md2docx
