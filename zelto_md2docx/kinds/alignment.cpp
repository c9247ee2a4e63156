/*
 * Handles paragraphs aligned by colon markers. The alignment is read from the examined text first,
 * and opens() and closes() then decide which markers are checked and stripped. Extra blanks next
 * to a marker raise warnings. Markers become line feeds in the text to write. A paragraph with
 * nothing left to write becomes one empty line.
 */
#include "zelto_md2docx/kinds/alignment.hpp"

#include "common/ooxml/document.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "zelto_md2docx/form/form.hpp"

namespace zelto::md2docx {

namespace {

bool is_lone_colon(std::u32string_view text)
{
    return common::strip_white_space(text) == U":";
}

} // namespace

void ParagraphAlignment::get_alignment()
{
    static const common::Regex head(U":\\s[\\s\\S]*");
    static const common::Regex tail(U"[\\s\\S]*\\s:");
    std::u32string_view text = examined_text();
    // ": a" is left, "a :" right, and ": a :" matches both and is centred; a lone ":" counts as
    // left. With no marker the alignment is left untouched.
    bool left = head.full_match(text).has_value() || is_lone_colon(text);
    bool right = tail.full_match(text).has_value();
    if (left || right)
        alignment = left && right ? ooxml::Alignment::center : left ? ooxml::Alignment::left : ooxml::Alignment::right;
}

void ParagraphAlignment::check_format()
{
    Paragraph::check_format();
    static const common::Regex blank_head(U"^:\\s{2}");
    static const common::Regex blank_tail(U"\\s{2}:\\z");
    for (auto& line : md_lines) {
        // Only one blank after the colon belongs to the marker, so ":  a" has a blank at the start
        // of its text.
        if (opens() && blank_head.contains(line.text))
            line.append_warning_message(
                U"※ 警告: テキストの最初に空白があります（必要な場合は先頭に\"\\\"を入れてください）");
        if (closes() && blank_tail.contains(line.text))
            line.append_warning_message(U"※ 警告: テキストの最後に空白があります");
    }
}

void ParagraphAlignment::get_text_to_write()
{
    static const common::Regex head(U"^:\\s");
    static const common::Regex tail(U"\\s:\\z");
    std::u32string text;
    for (const auto& line : md_lines) {
        if (line.text.empty())
            continue;
        // A lone colon adds only a line feed, giving an empty line.
        if (is_lone_colon(line.text)) {
            text += U'\n';
            continue;
        }
        std::u32string piece = line.text;
        // Each marker becomes a line feed, so every marked line stays on its own line. Example,
        // left: ": a" and ": b" give "\na\nb", and the leading line feed is dropped below, leaving
        // "a\nb".
        if (opens())
            piece = head.replace(piece, U"\n", 1);
        if (closes())
            piece = tail.replace(piece, U"\n", 1);
        text += piece;
    }
    if (alignment == ooxml::Alignment::center) {
        // A line marked at both ends gives two line feeds where one is meant.
        static const common::Regex twice(U"\\n\\n");
        text = twice.replace(text, U"\n");
    }
    // Example, centred: ": a :" and ": b :" give "\na\n\nb\n", then "\na\nb\n", then "a\nb" once
    // both ends are trimmed.
    if (opens() && text.starts_with(U'\n'))
        text.erase(0, 1);
    if (closes() && text.ends_with(U'\n'))
        text.pop_back();
    text_to_write = text;
}

void ParagraphAlignment::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    // Any text left to write goes through the ordinary paragraph writer.
    if (!text_to_write_with_reviser.empty()) {
        Paragraph::write_paragraph(document, context);
        return;
    }
    // A paragraph of a lone ":" is one empty line.
    ooxml::ParagraphProperties frame = get_ms_par(context.form);
    frame.word_wrap = false;
    document.body().add_paragraph(frame);
}

} // namespace zelto::md2docx
