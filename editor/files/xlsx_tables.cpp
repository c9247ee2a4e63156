/*
 * Reads the text of an xlsx workbook as tables of the dialect. The workbook is found through the
 * package's root relationships, and its shared strings are loaded once. Each sheet's part is
 * followed by its relationship id, and append_sheet then writes a "<!-- name -->" line and one
 * "|a|b|" line per row. XML names are compared without their namespace prefix. Any PackageError,
 * including XML that fails to parse, makes the result none.
 */
#include "editor/files/xlsx_tables.hpp"

#include "common/ooxml/package_reader.hpp"
#include "common/utf.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace zelto::editor::files {

namespace {

using ooxml::PackageReader;

// Relationship types are matched by these endings, whatever namespace URI comes before them.
constexpr std::string_view WORKSHEET_TYPE = "/worksheet";
constexpr std::string_view SHARED_STRINGS_TYPE = "/sharedStrings";

std::string_view local_name(const pugi::xml_node& node)
{
    std::string_view name = node.name();
    size_t colon = name.find(':');
    // "x:row" and "row" both give "row".
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view name)
{
    for (pugi::xml_node each : node.children())
        if (local_name(each) == name)
            return each;
    // A null node, whose children are empty, lets a missing element read as empty instead of
    // failing.
    return {};
}

pugi::xml_node parse(pugi::xml_document& document, const std::string& xml)
{
    // Blanks alone in a text element are a cell's value, not layout.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        throw ooxml::PackageError(ooxml::PackageError::Reason::bad_xml, "workbook part");
    return document.document_element();
}

// The text elements of a string item, leaving out the phonetic readings.
void gather_text(const pugi::xml_node& node, std::string& text)
{
    for (pugi::xml_node each : node.children()) {
        // Rich text keeps its runs' "t" texts in order; readings under "rPh" are left out.
        if (local_name(each) == "t")
            text += each.child_value();
        else if (local_name(each) != "rPh")
            gather_text(each, text);
    }
}

std::string relationship_part(const PackageReader& package, std::string_view source, std::string_view type_end,
                              std::string_view id = {})
{
    for (const PackageReader::Relationship& relationship : package.relationships(source))
        if (std::string_view(relationship.type).ends_with(type_end) && (id.empty() || relationship.id == id))
            return relationship.part;
    return {};
}

std::vector<std::string> read_shared_strings(const PackageReader& package, const std::string& workbook)
{
    std::vector<std::string> strings;
    std::string part = relationship_part(package, workbook, SHARED_STRINGS_TYPE);
    if (part.empty() || !package.contains(part))
        return strings;
    pugi::xml_document document;
    for (pugi::xml_node item : parse(document, package.read(part)).children()) {
        if (local_name(item) != "si")
            continue;
        // Each "si" adds an entry, even an empty one, so a cell's index still points to the right
        // string.
        gather_text(item, strings.emplace_back());
    }
    return strings;
}

// "BC12" gives column 55 and row 12; zeros where the reference has no part.
std::pair<int, int> column_and_row(std::string_view reference)
{
    int column = 0;
    size_t i = 0;
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
    int row = 0;
    for (; i < reference.size() && std::isdigit(static_cast<unsigned char>(reference[i])); ++i)
        row = row * 10 + (reference[i] - '0');
    return {column, row};
}

std::string cell_text(const pugi::xml_node& cell, const std::vector<std::string>& shared_strings)
{
    std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr") {
        std::string text;
        gather_text(child(cell, "is"), text);
        return text;
    }
    std::string value = child(cell, "v").child_value();
    if (type == "s") {
        // A value that does not parse gives 0; an index past the table gives an empty text.
        size_t index = std::strtoul(value.c_str(), nullptr, 10);
        return !value.empty() && index < shared_strings.size() ? shared_strings[index] : std::string();
    }
    if (type == "b" && !value.empty())
        return value == "0" ? "FALSE" : "TRUE";
    // Numbers, dates and cached formula results are given as their stored text, without
    // formatting.
    return value;
}

void append_sheet(std::string& out, const std::string& name, const pugi::xml_node& worksheet,
                  const std::vector<std::string>& shared_strings)
{
    std::map<std::pair<int, int>, std::string> cells; // (row, column)
    int last_row = 0;
    int last_column = 0;
    int row_number = 0;
    for (pugi::xml_node row : child(worksheet, "sheetData").children()) {
        if (local_name(row) != "row")
            continue;
        int given_row = row.attribute("r").as_int();
        // A row without "r" follows the previous row; a cell without "r" follows the previous cell
        // within its row.
        row_number = given_row > 0 ? given_row : row_number + 1;
        int column_number = 0;
        for (pugi::xml_node cell : row.children()) {
            if (local_name(cell) != "c")
                continue;
            auto [column, cell_row] = column_and_row(cell.attribute("r").value());
            column_number = column > 0 ? column : column_number + 1;
            // A cell reference's own row wins over the row element's.
            int at_row = cell_row > 0 ? cell_row : row_number;
            // A second cell at the same position replaces the first.
            cells[{at_row, column_number}] = cell_text(cell, shared_strings);
            last_row = std::max(last_row, at_row);
            last_column = std::max(last_column, column_number);
        }
    }
    out += "<!-- " + name + " -->\n";
    // The grid always starts at A1 and is padded to the largest row and column: cells A1="x" and
    // C2="y" give "|x|||" and "|||y|". A sheet with no cells gives only its name line.
    for (int row = 1; row <= last_row; ++row) {
        for (int column = 1; column <= last_column; ++column) {
            auto found = cells.find({row, column});
            // Mend: a cell without a value is an empty text, never "None".
            out += "|" + (found == cells.end() ? std::string() : found->second);
        }
        out += "|\n";
    }
}

} // namespace

std::optional<std::u32string> xlsx_to_tables(const std::filesystem::path& path)
{
    try {
        PackageReader package = PackageReader::open(path);
        // The empty source stands for the package root, whose relationships name the workbook
        // part.
        std::string workbook = relationship_part(package, "", "/officeDocument");
        if (workbook.empty() || !package.contains(workbook))
            return std::nullopt;
        std::vector<std::string> shared_strings = read_shared_strings(package, workbook);
        pugi::xml_document workbook_document;
        pugi::xml_node sheets = child(parse(workbook_document, package.read(workbook)), "sheets");
        std::string out;
        for (pugi::xml_node sheet : sheets.children()) {
            if (local_name(sheet) != "sheet")
                continue;
            std::string id;
            for (pugi::xml_attribute attribute : sheet.attributes())
                if (std::string_view(attribute.name()).ends_with(":id"))
                    id = attribute.value();
            std::string part = relationship_part(package, workbook, WORKSHEET_TYPE, id);
            // A sheet whose part cannot be found is skipped, not an error.
            if (part.empty() || !package.contains(part))
                continue;
            pugi::xml_document sheet_document;
            append_sheet(out, sheet.attribute("name").value(), parse(sheet_document, package.read(part)),
                         shared_strings);
        }
        return common::to_u32(out);
    } catch (const ooxml::PackageError&) {
        return std::nullopt;
    }
}

} // namespace zelto::editor::files
