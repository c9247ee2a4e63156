// Table paragraphs: lines joined into rows, rows read into cells and
// settings, and the Word table written from them.
#include "converted.hpp"
#include "inline_runs.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/tables/table_data.hpp"
#include "zelto_md2docx/tables/table_lines.hpp"

#include <gtest/gtest.h>

using namespace zelto;
using namespace zelto::md2docx;

namespace {

using Lines = std::vector<std::u32string>;
using Strings = std::vector<std::string>;

TEST(ParagraphTable, JoiningLinesIntoRows)
{
    const std::pair<Lines, Lines> cases[] = {
        {{U"|a|b|", U"|c|d|"}, {U"|a|b|", U"|c|d|"}},
        {{U"|a|", U"  |b|"}, {U"|a|", U"|b|"}},
        // An unescaped backslash at the end continues the row; an escaped one does not.
        {{U"|long \\", U"text|x|"}, {U"|longtext|x|"}},
        {{U"|a\\\\|", U"|b|"}, {U"|a\\\\|", U"|b|"}},
        // A configuration row over several lines, one empty format on a line of its own.
        {{U"|:--", U"|--:|", U"|a|b|"}, {U"|:--|--:|", U"|a|b|"}},
        {{U"|:--", U"|", U"|--:|", U"|a||b|"}, {U"|:--||--:|", U"|a||b|"}},
        // Cells of one row on lines of their own, a lone "|" for an empty one.
        {{U"|--|--|--|", U"|a", U"|", U"|b|"}, {U"|--|--|--|", U"|a||b|"}},
        // A row not closed by "|" goes on, and so does one followed by a line not opening a row.
        {{U"|a|b", U"c|"}, {U"|a|bc|"}},
        {{U"|a|", U"b|c|"}, {U"|a|b|c|"}},
        {{U"|a|b|", U": |:-|:-|", U"|c|d|"}, {U"|a|b|", U": |:-|:-|", U"|c|d|"}},
        // Rows of empty cells stay rows of their own.
        {{U"|--|--|", U"|||", U"|||"}, {U"|--|--|", U"|||", U"|||"}},
        {{U"|||", U"|||"}, {U"|||", U"|||"}},
        // Lines emptied by markers or comments are not there.
        {{U"|a|", U"", U"|b|"}, {U"|a|", U"|b|"}},
        // A row still open after the last line is dropped.
        {{U"|a|b|", U"|c|d|\\"}, {U"|a|b|"}},
        {{U"|a|b|", U"|c"}, {U"|a|b|"}},
    };
    for (const auto& [lines, rows] : cases)
        EXPECT_EQ(get_tab_lines(lines), rows) << common::to_utf8(lines.front());
}

std::string letter(ooxml::Alignment alignment)
{
    return alignment == ooxml::Alignment::left ? "L" : alignment == ooxml::Alignment::center ? "C" : "R";
}

std::string letter(ooxml::VerticalAlignment alignment)
{
    return alignment == ooxml::VerticalAlignment::top ? "T" : alignment == ooxml::VerticalAlignment::center ? "C" : "B";
}

std::string mark(TableRule rule)
{
    return rule == TableRule::hidden ? "^" : rule == TableRule::doubled ? "=" : "";
}

// "C 1 | L0.5 R2.0^; a:C,b:C C0.0; c:L,d:R B1.0=": the table's alignment and
// header rows, each column's alignment, width and rule, then each row's cells
// with their alignments and the row's alignment, height and rule.
std::string describe(const TableData& table)
{
    std::string out = letter(table.alignment) + " " + std::to_string(table.header_rows) + " |";
    for (const auto& column : table.columns)
        out += " " + letter(column.alignment) + common::format_number(column.width) + mark(column.rule);
    for (const auto& row : table.rows) {
        out += ";";
        for (size_t i = 0; i < row.cells.size(); ++i)
            out += (i == 0 ? " " : ",") + common::to_utf8(row.cells[i].text) + ":" + letter(row.cells[i].alignment);
        out += " " + letter(row.alignment) + common::format_number(row.height) + mark(row.rule);
    }
    return out;
}

std::string read(const Lines& lines)
{
    TableData table = get_tab_data(get_tab_lines(lines));
    get_col_data(table);
    return describe(table);
}

TEST(ParagraphTable, ReadingRows)
{
    const std::pair<Lines, std::string> cases[] = {
        {{U"|a|b|", U"|c|d|"}, "C 0 | L0.5 L0.5; a:L,b:L C0.0; c:L,d:L C0.0"},
        // The header row is centred whatever its columns say.
        {{U"|a|b|", U"|:-:|--:|", U"|c|d|"}, "C 1 | C1.5 R1.5; a:C,b:C C0.0; c:C,d:R C0.0"},
        {{U"|a|b|", U"|c|d|", U"|-|-|", U"|e|f|"}, "C 2 | L0.5 L0.5; a:C,b:C C0.0; c:C,d:C C0.0; e:L,f:L C0.0"},
        {{U"|----|-|", U"|a|b|"}, "C 0 | L2.0 L0.5; a:L,b:L C0.0"},
        {{U"|:-|-:|:|", U"|a|b|c|"}, "C 0 | L1.0 R1.0 C0.5; a:L,b:R,c:C C0.0"},
        // Rules: below a row, between columns, and from the configuration row to the row above it.
        {{U"|a|b|^", U"|c|d|="}, "C 0 | L0.5 L0.5; a:L,b:L C0.0^; c:L,d:L C0.0="},
        {{U"|-^|-=|", U"|a|b|"}, "C 0 | L0.5^ L0.5=; a:L,b:L C0.0"},
        {{U"|a|b|", U"|-|-|=", U"|c|d|"}, "C 1 | L0.5 L0.5; a:C,b:C C0.0=; c:L,d:L C0.0"},
        {{U"|-|-|^", U"|a|b|"}, "C 0 | L0.5 L0.5; a:L,b:L C0.0"},
        // Row heights and vertical alignments; colons count in the length.
        {{U"|a|-:", U"|b|--:", U"|c|:-", U"|d|:-:", U"|e|:", U"|f|-"},
         "C 0 | L0.5; a:L B1.0; b:L B1.5; c:L T1.0; d:L C1.5; e:L C0.5; f:L T0.5"},
        {{U"|a|--:^"}, "C 0 | L0.5; a:L B1.5^"},
        // Table alignment from the configuration row.
        {{U": |:-|:-|", U"|a|b|"}, "L 0 | L1.0 L1.0; a:L,b:L C0.0"},
        {{U"|:-|:-| :", U"|a|b|"}, "R 0 | L1.0 L1.0; a:L,b:L C0.0"},
        {{U": |:-|:-| :", U"|a|b|"}, "C 0 | L1.0 L1.0; a:L,b:L C0.0"},
        // Escaped bars stay in their cell; an escaped backslash does not escape the bar.
        {{U"|a\\|b|c|"}, "C 0 | L1.5 L0.5; a|b:L,c:L C0.0"},
        {{U"|a\\\\|b|"}, "C 0 | L1.5 L0.5; a\\\\:L,b:L C0.0"},
        {{U"|long \\", U"text|x|"}, "C 0 | L4.0 L0.5; longtext:L,x:L C0.0"},
        // Cells aligned by their colons, the colons taken off.
        {{U"|--:|--:|--:|--:|", U"|: a :|: b|c :|: :|"}, "C 0 | R1.5 R1.5 R1.5 R1.5; a:C,b:L,c:R,:C C0.0"},
        {{U"|:a:|"}, "C 0 | L1.5; :a::L C0.0"},
        // Short rows are padded; configuration beyond the data is not used.
        {{U"|a|", U"|b|c|d|"}, "C 0 | L0.5 L0.5 L0.5; a:L,:L,:L C0.0; b:L,c:L,d:L C0.0"},
        {{U"|--|--|--|", U"|a|b|"}, "C 0 | L1.0 L1.0; a:L,b:L C0.0"},
        {{U"|--|--|", U"|||", U"|a|b|"}, "C 0 | L1.0 L1.0; :L,:L C0.0; a:L,b:L C0.0"},
        // A table alignment mark on a data row is dropped.
        {{U"|-|-|", U": |a|b|"}, "C 0 | L0.5 L0.5; a:L,b:L C0.0"},
        // Only bars is no configuration row.
        {{U"|||", U"|a|b|"}, "C 0 | L0.5 L0.5; :L,:L C0.0; a:L,b:L C0.0"},
        {{U": |:-|--:|"}, "L 0 |"},
    };
    for (const auto& [lines, expected] : cases)
        EXPECT_EQ(read(lines), expected) << common::to_utf8(lines.front());
}

TEST(ParagraphTable, AutomaticWidthsCountWhatIsShown)
{
    const std::pair<std::u32string, double> cases[] = {
        {U"a", 0.5},
        {U"東京都", 3.0},
        {U"東京a", 2.75}, // half a column where the width class changes
        {U"**太字**", 2.0},
        {U"<>x", 0.5},
        {U"@12@a@12@", 0.5},
        {U"\\*a", 1.5}, // escaped markers are text
        {U"a<br>東京都<br/>b", 3.0},
        {U"ab\\<br>c", 4.0},
        {U": 東京 :", 2.0},
        {U"  a  ", 0.5},
        {U"", 0.0},
    };
    for (const auto& [text, width] : cases)
        EXPECT_DOUBLE_EQ(cell_text_width(text), width) << common::to_utf8(text);
}

// The paragraphs of a text written into a document, and its tables.
class Written : public Converted {
public:
    using Converted::Converted;

    std::vector<const ooxml::Table*> tables()
    {
        std::vector<const ooxml::Table*> found;
        for (const auto& block : document->body().blocks())
            if (auto* table = std::get_if<std::unique_ptr<ooxml::Table>>(&block))
                found.push_back(table->get());
        return found;
    }

    const ooxml::Table& table()
    {
        auto found = tables();
        if (found.size() != 1)
            throw std::logic_error("not one table: " + std::to_string(found.size()));
        return *found.front();
    }

    const ooxml::Cell& cell(size_t row, size_t column) { return *table().rows().at(row)->cells().at(column); }

    const ooxml::Paragraph& paragraph_in(size_t row, size_t column)
    {
        auto paragraphs = paragraphs_of(cell(row, column));
        if (paragraphs.size() != 1)
            throw std::logic_error("not one paragraph in the cell");
        return *paragraphs.front();
    }

    Strings runs_in(size_t row, size_t column) { return runs_of(paragraph_in(row, column)); }

    static Strings runs_of(const ooxml::Paragraph& paragraph)
    {
        pugi::xml_document xml;
        std::string source = paragraph.content().to_string();
        xml.load_buffer(source.data(), source.size());
        Strings out;
        inline_runs::describe_runs(xml.first_child(), "", out);
        return out;
    }
};

std::vector<long long> grid_of(const ooxml::Table& table)
{
    std::vector<long long> widths;
    for (const auto& width : table.grid())
        widths.push_back(width ? width->twips() : -1);
    return widths;
}

std::vector<long long> heights_of(const ooxml::Table& table)
{
    std::vector<long long> heights;
    for (const auto& row : table.rows()) {
        EXPECT_EQ(row->properties().height_rule, ooxml::HeightRule::at_least);
        EXPECT_EQ(row->properties().cant_split, true); // a row is never broken across pages
        heights.push_back(row->properties().height ? row->properties().height->twips() : -1);
    }
    return heights;
}

TEST(ParagraphTable, WritesAGridTableOfCellParagraphs)
{
    Written written(U"|a|b|\n|c|d|\n");
    const ooxml::Table& table = written.table();
    EXPECT_EQ(table.properties().style, U"Table Grid");
    EXPECT_EQ(table.properties().alignment, ooxml::Alignment::center);
    EXPECT_FALSE(table.properties().indent);
    EXPECT_EQ(grid_of(table), (std::vector<long long>{480, 480}));
    EXPECT_EQ(heights_of(table), (std::vector<long long>{360, 360}));
    const char* texts[2][2] = {{"a", "b"}, {"c", "d"}};
    for (size_t r = 0; r < 2; ++r) {
        for (size_t c = 0; c < 2; ++c) {
            const ooxml::Cell& cell = written.cell(r, c);
            EXPECT_EQ(cell.properties().width->twips(), 480);
            EXPECT_EQ(cell.properties().vertical_alignment, ooxml::VerticalAlignment::center);
            const ooxml::ParagraphProperties& frame = written.paragraph_in(r, c).properties();
            EXPECT_EQ(frame.style, U"zelto-t");
            EXPECT_EQ(frame.word_wrap, false);
            EXPECT_EQ(frame.alignment, ooxml::Alignment::left);
            EXPECT_EQ(frame.line_spacing->rule(), ooxml::LineRule::exact);
            EXPECT_EQ(frame.line_spacing->value(), 360);
            EXPECT_EQ(written.runs_in(r, c), Strings{texts[r][c]});
        }
    }
    EXPECT_TRUE(written.paragraphs[0]->md_lines[0].warning_messages.empty());
}

TEST(ParagraphTable, SizesFollowTheCurrentCharacterSize)
{
    struct Case {
        std::u32string text;
        std::vector<long long> grid, heights;
        long long line_spacing;
    };
    const Case cases[] = {
        {U"|----|-|\n|a|b|\n", {840, 480}, {360}, 360},
        {U"|a|b|-:\n|c|d|--:\n|e|f|:----:\n", {480, 480}, {240, 360, 720}, 360},
        {U"@10@|a|b|\n", {400, 400}, {300}, 300},
        {U"--\n|a|b|\n", {384, 384}, {288}, 288},
        {U"X=1\n|a|b|\n", {480, 480}, {360}, 720},
    };
    for (const auto& c : cases) {
        Written written(c.text);
        EXPECT_EQ(grid_of(written.table()), c.grid) << common::to_utf8(c.text);
        EXPECT_EQ(heights_of(written.table()), c.heights) << common::to_utf8(c.text);
        EXPECT_EQ(written.paragraph_in(0, 0).properties().line_spacing->value(), c.line_spacing)
            << common::to_utf8(c.text);
    }
}

TEST(ParagraphTable, TooSmallALineSpacingIsRaisedWithAWarning)
{
    Written written(U"X=-0.6\n|a|b|\n|c|d|\n");
    EXPECT_EQ(written.paragraph_in(0, 0).properties().line_spacing->value(), 240);
    EXPECT_EQ(written.paragraph_in(1, 1).properties().line_spacing->value(), 240);
    const auto& warnings = written.paragraphs[0]->md_lines[0].warning_messages;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), U"※ 警告: 行間隔「X」の値が少なすぎます"), 1);
}

TEST(ParagraphTable, TableAlignmentOrIndent)
{
    struct Case {
        std::u32string text;
        std::optional<ooxml::Alignment> alignment;
        std::optional<long long> indent;
    };
    const Case cases[] = {
        {U": |:-|:-|\n|a|b|\n", ooxml::Alignment::left, std::nullopt},
        {U"|:-|:-| :\n|a|b|\n", ooxml::Alignment::right, std::nullopt},
        {U": |:-|:-| :\n|a|b|\n", ooxml::Alignment::center, std::nullopt},
        {U"<=-2\n|a|b|\n", std::nullopt, 480},
        {U"<=-2\n: |:-|:-|\n|a|b|\n", std::nullopt, 480},
        {U"<=0.5\n|a|b|\n", std::nullopt, -120},
    };
    for (const auto& c : cases) {
        Written written(c.text);
        const ooxml::TableProperties& properties = written.table().properties();
        EXPECT_EQ(properties.alignment, c.alignment) << common::to_utf8(c.text);
        EXPECT_EQ(properties.indent ? std::optional<long long>(properties.indent->twips()) : std::nullopt, c.indent)
            << common::to_utf8(c.text);
    }
}

TEST(ParagraphTable, CellAndRowAlignments)
{
    Written written(U"|a|b|\n|:-:|--:|\n|c|d|\n|: e :|f|-\n|g :|h|--:\n");
    const ooxml::Alignment expected[4][2] = {
        {ooxml::Alignment::center, ooxml::Alignment::center},
        {ooxml::Alignment::center, ooxml::Alignment::right},
        {ooxml::Alignment::center, ooxml::Alignment::right},
        {ooxml::Alignment::right, ooxml::Alignment::right},
    };
    const ooxml::VerticalAlignment rows[4] = {ooxml::VerticalAlignment::center, ooxml::VerticalAlignment::center,
                                              ooxml::VerticalAlignment::top, ooxml::VerticalAlignment::bottom};
    for (size_t r = 0; r < 4; ++r) {
        for (size_t c = 0; c < 2; ++c) {
            EXPECT_EQ(written.paragraph_in(r, c).properties().alignment, expected[r][c]) << r << " " << c;
            EXPECT_EQ(written.cell(r, c).properties().vertical_alignment, rows[r]) << r << " " << c;
        }
    }
    EXPECT_EQ(written.runs_in(2, 0), Strings{"e"});
    EXPECT_EQ(written.runs_in(3, 0), Strings{"g"});
}

// Top, bottom, left and right of a cell: "-" as the table style has it,
// "^" none, "=" double.
std::string borders_of(const ooxml::Cell& cell)
{
    std::string out;
    const ooxml::CellBorders& b = cell.properties().borders;
    for (const auto* side : {&b.top, &b.bottom, &b.left, &b.right}) {
        if (!*side)
            out += "-";
        else
            out += (*side)->style == ooxml::BorderStyle::none          ? "^"
                   : (*side)->style == ooxml::BorderStyle::double_line ? "="
                                                                       : "?";
    }
    return out;
}

TEST(ParagraphTable, RulesBecomeCellBorders)
{
    Written written(U"|a|b|c|\n|-^|-=|-|^\n|d|e|f|=\n|g|h|i|\n");
    const std::string expected[3][3] = {
        {"-^-^", "-^^=", "-^=-"},
        {"^=-^", "^=^=", "^==-"},
        {"=--^", "=-^=", "=-=-"},
    };
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(borders_of(written.cell(r, c)), expected[r][c]) << r << " " << c;
}

TEST(ParagraphTable, CellTexts)
{
    const std::pair<std::u32string, Strings> cases[] = {
        {U"|a\\|b|", {"a|b"}},
        {U"|\\ c \\ |", {" c "}},
        {U"|  spaced  |", {"spaced"}},
        // A backslash at an edge that keeps no blank escapes what follows it.
        {U"|\\*x|", {"*x"}},
        {U"|x\\\\|", {"x\\"}},
        {U"|a<br>b|", {"a\nb"}},
    };
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(Written(text + U"\n").runs_in(0, 0), runs) << common::to_utf8(text);
}

TEST(ParagraphTable, CellsShareOneCharacterState)
{
    Written open(U"|**a|b**|c|\n");
    EXPECT_EQ(open.runs_in(0, 0), Strings{"a [b]"});
    EXPECT_EQ(open.runs_in(0, 1), Strings{"b [b]"});
    EXPECT_EQ(open.runs_in(0, 2), Strings{"c"});

    // Head markers start the cells' state; tail markers are applied after the
    // last cell and carry on into what follows.
    Written around(U"**|a|b|**\n\n後\n");
    EXPECT_EQ(around.runs_in(0, 0), Strings{"a [b]"});
    EXPECT_EQ(around.runs_in(0, 1), Strings{"b [b]"});
    auto after = paragraphs_of(around.document->body());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(Written::runs_of(*after[0]), Strings{"後"});

    Written tail(U"|a|b|**\n\n後\n");
    EXPECT_EQ(tail.runs_in(0, 1), Strings{"b"});
    after = paragraphs_of(tail.document->body());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(Written::runs_of(*after[0]), Strings{"後 [b]"});
    EXPECT_TRUE(tail.paragraphs[0]->end_chars_state->is_bold);
}

TEST(ParagraphTable, RowSpecThatIsAMarkerOnTheLastLineStaysWithItsRow)
{
    Written written(U"|a|b|\n|c|d|--\n");
    EXPECT_TRUE(written.paragraphs[0]->tail_font_revisers.empty());
    EXPECT_EQ(heights_of(written.table()), (std::vector<long long>{360, 240}));
    EXPECT_EQ(written.cell(1, 0).properties().vertical_alignment, ooxml::VerticalAlignment::top);
    EXPECT_DOUBLE_EQ(written.paragraphs[0]->end_chars_state->font_scale, 1.0);
    // Nor does an alignment row give its format away.
    Written aligned(U"|a|b|\n|c|d|:--\n");
    EXPECT_TRUE(aligned.paragraphs[0]->tail_font_revisers.empty());
    EXPECT_EQ(heights_of(aligned.table()), (std::vector<long long>{360, 360}));
    EXPECT_EQ(aligned.cell(1, 0).properties().vertical_alignment, ooxml::VerticalAlignment::top);
}

TEST(ParagraphTable, WithoutDataRowsNothingIsWritten)
{
    Written written(U"**: |:-|--:|\n\n後\n");
    ASSERT_EQ(written.paragraphs.size(), 2u);
    EXPECT_EQ(written.paragraphs[0]->paragraph_class, ParagraphKind::table);
    EXPECT_TRUE(written.tables().empty());
    auto after = paragraphs_of(written.document->body());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(Written::runs_of(*after[0]), Strings{"後"});
}

TEST(ParagraphTable, TablesAndTheirNeighboursInOrder)
{
    Written written(U"前\n\n|a|\n\n|b|\n|c|\n\n後\n");
    const auto& blocks = written.document->body().blocks();
    // The two tables are kept apart by a paragraph of the least height.
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ooxml::Paragraph>>(blocks[0]));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ooxml::Table>>(blocks[1]));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ooxml::Paragraph>>(blocks[2]));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ooxml::Table>>(blocks[3]));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ooxml::Paragraph>>(blocks[4]));
    EXPECT_EQ(written.tables()[1]->rows().size(), 2u);
}

} // namespace
