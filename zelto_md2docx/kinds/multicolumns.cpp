#include "zelto_md2docx/kinds/multicolumns.hpp"

#include "common/ooxml/document.hpp"

#include <algorithm>
#include <numeric>

namespace zelto::md2docx {

namespace {

constexpr std::int64_t column_space = 720; // twentieths of a point
constexpr size_t most_columns = 45;        // what a section can hold

// The page header or footer on every kind of page.
std::vector<ooxml::HeaderFooterReference> on_every_page(const std::vector<ooxml::HeaderFooterReference>& references)
{
    if (references.empty())
        return {};
    const ooxml::HeaderFooter* part = references.front().part;
    return {{ooxml::HeaderFooterType::even_page, part},
            {ooxml::HeaderFooterType::default_page, part},
            {ooxml::HeaderFooterType::first_page, part}};
}

} // namespace

std::optional<ooxml::Columns> column_layout(const std::vector<int>& proportions,
                                            const ooxml::SectionProperties& section)
{
    if (proportions.empty() || proportions.size() > most_columns)
        return std::nullopt;
    const auto count = static_cast<std::int64_t>(proportions.size());
    const std::int64_t text_width = section.page.width.twips() - section.margins.left.twips() -
                                    section.margins.right.twips() - column_space * (count - 1);
    const double unit = static_cast<double>(text_width) /
                        static_cast<double>(std::accumulate(proportions.begin(), proportions.end(), 0LL));
    ooxml::Columns columns;
    columns.count = static_cast<int>(count);
    columns.space = ooxml::Length::twips(column_space);
    columns.equal_width = false;
    for (int proportion : proportions) {
        const auto width = static_cast<std::int64_t>(unit * proportion);
        if (width < 1)
            return std::nullopt;
        columns.columns.push_back({ooxml::Length::twips(width), ooxml::Length::twips(column_space)});
    }
    return columns;
}

void close_column_section(ooxml::Document& document)
{
    ooxml::SectionProperties closed = document.section();
    if (!closed.columns)
        closed.columns = column_layout({1}, closed);
    if (!closed.type)
        closed.type = ooxml::SectionType::continuous;
    closed.grid_line_pitch = ooxml::Length::twips(0);
    // The section a marker closes states its margins in whole twentieths of
    // a point, the fraction cut off rather than rounded.
    for (ooxml::Length* margin : {&closed.margins.top, &closed.margins.bottom, &closed.margins.left, &closed.margins.right})
        *margin = ooxml::Length::whole_twips(static_cast<double>(margin->emu()) / 635.0);
    closed.headers = on_every_page(closed.headers);
    closed.footers = on_every_page(closed.footers);
    document.body().add_paragraph().end_section(closed);

    ooxml::SectionProperties& open = document.section();
    open.type = ooxml::SectionType::continuous;
    open.page_number_start.reset(); // the restart belonged to the closed section
    open.columns.reset();
}

void ParagraphMultiColumns::edit_data(ParagraphContext& context)
{
    Paragraph::edit_data(context);
    std::u32string_view marker = examined_text();
    int hyphens = 0;
    for (size_t i = 1; i < marker.size(); ++i) {
        if (marker[i] == U'-') {
            ++hyphens;
        } else if (marker[i] == U'|') {
            proportions_.push_back(std::max(hyphens, 1));
            hyphens = 0;
        }
    }
}

void ParagraphMultiColumns::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    pass_font_revisers(context);
    // A marker before any paragraph closes nothing: an empty section would
    // add an empty line at the top (and the reader puts "|-|" there).
    if (!document.body().blocks().empty())
        close_column_section(document);
    // A lone "|" names no columns: the section goes on in one.
    std::vector<int> proportions = proportions_.empty() ? std::vector<int>{1} : proportions_;
    auto layout = column_layout(proportions, document.section());
    if (!layout) {
        first_line().append_warning_message(U"※ 警告: 段組みの列が多すぎます");
        layout = column_layout({1}, document.section());
    }
    document.section().columns = layout;
}

} // namespace zelto::md2docx
