/*
 * Fuzzes the reading of a Word package into Markdown. Bytes that open with a ZIP local header
 * signature are taken as the archive itself; any other bytes are cut at NUL bytes into the parts
 * of a package built around them. The package goes to a scratch file and is converted toward an
 * output path in the same folder. A ConversionError counts as a proper refusal, but any other
 * outcome must yield Markdown text that holds only characters a file can hold.
 */
#include "fuzz_targets.hpp"
#include "scratch_file.hpp"
#include "../support/zip_archive.hpp"

#include "common/conversion_error.hpp"
#include "common/messages.hpp"
#include "zelto_docx2md/docx2md.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zelto::fuzz {

namespace {

// Mutated archives mostly fail their checksums, so bytes that are no archive
// are taken as the XML parts of a package made around them: the fuzzer then
// reaches the reading of the body, the numbering and the notes.
std::string package_around(std::string_view bytes)
{
    // This order decides which NUL-separated piece of the input becomes which part, and the sixth
    // piece becomes the image bytes as they are.
    static constexpr std::array<const char*, 6> parts{"word/document.xml", "word/styles.xml",
                                                      "word/numbering.xml", "word/footnotes.xml",
                                                      "word/comments.xml", "word/media/image1.png"};
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    Entries entries{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + type + "officeDocument\" Target=\"word/document.xml\"/>"
                        "</Relationships>"},
        {"word/_rels/document.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId2\" Type=\"" + type + "styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"" + type + "numbering\" Target=\"numbering.xml\"/>"
         "<Relationship Id=\"rId4\" Type=\"" + type + "footnotes\" Target=\"footnotes.xml\"/>"
         "<Relationship Id=\"rId5\" Type=\"" + type + "comments\" Target=\"comments.xml\"/>"
         "<Relationship Id=\"rId6\" Type=\"" + type + "image\" Target=\"media/image1.png\"/>"
         "</Relationships>"}};
    // Each piece ends at the next NUL; for "A\0B", document.xml gets "A", styles.xml gets "B", and
    // the four later parts come out empty because the view is by then empty.
    for (const char* part : parts) {
        // find gives npos when no NUL is left, and the min then takes the whole rest.
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        entries.emplace_back(part, std::string(bytes.substr(0, end)));
        // When the last piece has no NUL after it, end + 1 would pass the size, so the min stops
        // the prefix removal at the end of the view.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return zip_of(entries);
}

} // namespace

void read_word_package(std::string_view bytes)
{
    // This is the ZIP local file header signature, which every archive entry opens with.
    const bool archive = bytes.starts_with("PK\x03\x04");
    const std::string docx_file = scratch_file("fuzz.docx", archive ? std::string(bytes) : package_around(bytes));
    // This file is never created beforehand, so make_md refusing an output that does not exist
    // counts as a Violation.
    const std::string md_file = (std::filesystem::path(docx_file).parent_path() / "never_written.md").string();
    const common::MessageCapture messages;
    std::u32string text;
    try {
        docx2md::Docx2Md converter(docx_file);
        if (converter.make_md(md_file) != 0)
            throw Violation("an output that does not exist was refused");
        text = converter.get_md_text();
    } catch (const common::ConversionError&) {
        return; // refused with a message, as a damaged package is
    }
    // NUL, surrogate halves and code points above U+10FFFF are all refused, as no UTF-8 file can
    // hold them.
    for (const char32_t c : text)
        if (c == U'\0' || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            throw Violation("the Markdown text holds a character no file can: U+" + std::to_string(unsigned(c)));
}

} // namespace zelto::fuzz
