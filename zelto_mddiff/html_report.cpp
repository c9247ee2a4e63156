/*
 * Turns the report text of each differing step into coloured HTML lines inside one preformatted
 * block, each step followed by a form whose button carries the step's ID.
 */
#include "zelto_mddiff/html_report.hpp"

#include "zelto_mddiff/cost_table.hpp"

#include "common/text.hpp"
#include "common/utf.hpp"

namespace zelto::mddiff {

namespace {

std::string escape_html(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        switch (c) {
        case U'&': out += "&amp;"; break;
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        case U'"': out += "&quot;"; break;
        // Any other character is encoded to UTF-8 on its own.
        default: out += common::to_utf8(std::u32string_view(&c, 1)); break;
        }
    }
    return out;
}

// A report line behind its three-character marker, coloured by the marker.
std::string html_line(std::u32string_view line)
{
    // Drops the three-character marker; the caller only passes lines longer than three.
    const std::string text = escape_html(line.substr(3));
    switch (line[0]) {
    case U' ': return "<span style=\"color:black;\">  " + text + "</span>\n";
    case U'x':
    case U'X': return "<span style=\"color:red;\">- " + text + "</span>\n";
    case U'o':
    case U'O': return "<span style=\"color:blue;\">+ " + text + "</span>\n";
    // Lines with any other marker produce nothing.
    default: return {};
    }
}

} // namespace

std::string make_html_report(const std::vector<Paragraph>& paragraphs)
{
    std::string out = "<pre style=\"border:3pt solid; padding:9pt; font-size:18px;\"><code>\n\n";
    for (const Paragraph& paragraph : paragraphs) {
        // Unchanged steps appear in neither text nor buttons.
        if (paragraph.ses_symbol == STEP_SAME)
            continue;
        const std::vector<std::u32string> lines = common::split_lines(paragraph.diff_text);
        // Starting at 1 skips the first line of the step's text.
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (lines[k].size() > 3)
                out += html_line(lines[k]);
        // The action is written as the literal text {{ URL }}.
        out += "<form action=\"{{ URL }}\"><input type=\"submit\" value=\"適用する\" id=\"" + paragraph.diff_id +
               "\" /></form>\n\n";
    }
    out += "</code></pre>\n";
    return out;
}

} // namespace zelto::mddiff
