/*
 * Builds small workbooks in memory, zips them into a temporary .xlsx and checks xlsx_to_tables.
 * That reader turns each sheet into a comment line with the sheet name, followed by bar-framed
 * table rows. The workbook helper writes the chain of parts a reader must follow: the package
 * relationships lead to xl/workbook.xml, whose sheet list names relationship ids, which the
 * workbook relationships map to sheet parts and to shared strings. Malformed or absent input gives
 * nullopt, and a dropped workbook is inserted into the editor as one undoable edit.
 */
#include "harness.hpp"

#include "editor/files/xlsx_tables.hpp"

#include "../support/temp_dir.hpp"
#include "../support/zip_archive.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::files {
namespace {

// Standard Office Open XML namespace names: for sheet and workbook elements, for relationship
// types, and for package relationship files.
const std::string MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const std::string PACKAGE_RELS = "http://schemas.openxmlformats.org/package/2006/relationships";

// Wraps row markup in a worksheet root and a sheetData element in the main namespace; empty rows
// give an empty sheet.
std::string sheet_xml(const std::string& rows)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"" + MAIN + "\"><sheetData>" + rows + "</sheetData></worksheet>";
}

// A workbook whose sheets are listed in `order` (names and parts), with
// shared strings.
Entries workbook(const std::vector<std::pair<std::string, std::string>>& sheets, const std::string& shared)
{
    std::string listed;
    std::string relationships;
    Entries entries;
    // Sheet i gets id rIdN and part worksheets/sheetN.xml with N = i + 1, so two sheets give rId1
    // and rId2. The target is relative to xl/, hence the xl/ prefix on the stored entry.
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::string id = "rId" + std::to_string(i + 1);
        std::string part = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
        listed += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" + id + "\"/>";
        relationships += "<Relationship Id=\"" + id + "\" Type=\"" + RELS + "/worksheet\" Target=\"" + part + "\"/>";
        entries.push_back({"xl/" + part, sheet_xml(sheets[i].second)});
    }
    // The shared strings relationship is always added, even when shared is empty, so every
    // generated workbook has that part.
    relationships += "<Relationship Id=\"rIdS\" Type=\"" + RELS + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    // This root relationships file is what points a reader to xl/workbook.xml.
    entries.push_back({"_rels/.rels", "<Relationships xmlns=\"" + PACKAGE_RELS + "\"><Relationship Id=\"r1\" Type=\"" +
                                          RELS + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    // The order of the sheet elements here is the order in which the reader is expected to output
    // the sheets.
    entries.push_back({"xl/workbook.xml", "<workbook xmlns=\"" + MAIN + "\" xmlns:r=\"" + RELS + "\"><sheets>" + listed +
                                              "</sheets></workbook>"});
    entries.push_back(
        {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"" + PACKAGE_RELS + "\">" + relationships + "</Relationships>"});
    // The shared strings part is the last entry, which the broken-workbook test relies on when it
    // overwrites entries.back().
    entries.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + MAIN + "\">" + shared + "</sst>"});
    return entries;
}

// Writes the entries to book.xlsx in a fresh temporary directory and reads the file back with the
// real reader.
std::optional<std::u32string> read_workbook(const Entries& entries)
{
    TempDir dir;
    write_file(dir / "book.xlsx", zip_of(entries));
    return xlsx_to_tables(dir.path() / "book.xlsx");
}

TEST(XlsxReader, CellsOfEveryKind)
{
    // Shared string 0 is plain. String 1 joins two rich-text runs into 太郎 with its preserved
    // trailing space, and its phonetic run タ is left out.
    const std::string shared = "<si><t>氏名</t></si>"
                               "<si><r><t>太</t></r><r><t xml:space=\"preserve\">郎 </t></r>"
                               "<rPh sb=\"0\" eb=\"1\"><t>タ</t></rPh></si>";
    // Each case is one sheet. A cell's cached value wins over its formula, and booleans read as
    // TRUE and FALSE. The width comes from the widest row, so C1 with only a style still makes
    // three columns. Missing rows before and between used ones become empty lines. Cells without
    // references fill from the left, with rows following one another. An empty sheet gives only
    // its name line.
    struct Case {
        std::string name;
        std::string rows;
        std::u32string expected;
    } cases[]{
        {"shared strings", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>",
         U"|氏名|太郎 |\n"},
        {"numbers as written", "<row r=\"1\"><c r=\"A1\"><v>42</v></c><c r=\"B1\"><v>0.1</v></c></row>",
         U"|42|0.1|\n"},
        {"inline strings", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>直接</t></is></c></row>", U"|直接|\n"},
        {"formula results", "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2</f><v>結果</v></c><c r=\"B1\"><f>1+1</f><v>2</v></c></row>",
         U"|結果|2|\n"},
        {"booleans", "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" t=\"b\"><v>0</v></c></row>",
         U"|TRUE|FALSE|\n"},
        {"empty cells are empty texts",
         "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\" s=\"1\"/></row><row r=\"2\"><c r=\"B2\"><v>2</v></c></row>",
         U"|1|||\n||2||\n"},
        {"rows from the first to the last used",
         "<row r=\"2\"><c r=\"B2\"><v>x</v></c></row><row r=\"4\"><c r=\"A4\"><v>y</v></c></row>",
         U"|||\n||x|\n|||\n|y||\n"},
        {"cells without references follow each other", "<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>",
         U"|1|2|\n|3||\n"},
        {"an empty sheet", "", U""},
    };
    // Each sheet's output starts with an HTML comment line that carries the sheet name.
    for (const Case& c : cases)
        EXPECT_EQ(read_workbook(workbook({{"表", c.rows}}, shared)), U"<!-- 表 -->\n" + c.expected) << c.name;
}

TEST(XlsxReader, TwoSheetsInTheirOrder)
{
    auto text = read_workbook(workbook({{"一", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
                                        {"二", "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"}},
                                       ""));
    EXPECT_EQ(text, U"<!-- 一 -->\n|1|\n<!-- 二 -->\n|2|\n");
}

TEST(XlsxReader, FilesThatAreNoWorkbookGiveNothing)
{
    // A file that is not a zip, a path that does not exist, a zip without workbook parts and an
    // ill-formed shared strings part all give nullopt rather than partial text.
    TempDir dir;
    write_file(dir / "text.xlsx", "plain text");
    EXPECT_EQ(xlsx_to_tables(dir.path() / "text.xlsx"), std::nullopt);
    EXPECT_EQ(xlsx_to_tables(dir.path() / "missing.xlsx"), std::nullopt);
    EXPECT_EQ(read_workbook({{"a.txt", "x"}}), std::nullopt);
    Entries broken = workbook({{"表", ""}}, "");
    broken.back().second = "<sst><si>"; // no XML
    EXPECT_EQ(read_workbook(broken), std::nullopt);
}

TEST(XlsxReader, ADroppedWorkbookInsertsItsTables)
{
    TempDir dir;
    // The extension is upper case, and the dropped file is still read as a workbook.
    write_file(dir / "book.XLSX", zip_of(workbook({{"表", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"}}, "")));
    testing::EditorHarness harness;
    harness.type(U"前\n");
    // The tables are inserted at the cursor, after the line typed before.
    harness.editor().open_dropped_file({QString::fromStdString(dir / "book.XLSX")});
    EXPECT_EQ(harness.main_text(), U"前\n<!-- 表 -->\n|1|\n");
    // One undo removes the whole inserted text and leaves what was typed before.
    EXPECT_TRUE(harness.editor().txt->edit_undo());
    EXPECT_EQ(harness.main_text(), U"前\n");
}

} // namespace
} // namespace zelto::editor::files
