// Footnote numbers and the carried character state belong to one conversion.

#include "inline_runs.hpp"

#include "common/messages.hpp"
#include "common/ooxml/package_reader.hpp"
#include "zelto_md2docx/md2docx.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace zelto;
namespace fs = std::filesystem;

// The runs of each paragraph of the file the converter saved.
std::vector<std::vector<std::string>> body_runs(const md2docx::Md2Docx& converter)
{
    // Reads word/document.xml from the file named by files().docx_file, which the test checks
    // after each save to see the file just written.
    const auto package = ooxml::PackageReader::open(converter.files().docx_file);
    const std::string source = package.read("word/document.xml");
    pugi::xml_document xml;
    xml.load_buffer(source.data(), source.size());
    std::vector<std::vector<std::string>> paragraphs;
    for (pugi::xml_node paragraph : xml.child("w:document").child("w:body").children("w:p")) {
        paragraphs.emplace_back();
        inline_runs::describe_runs(paragraph, "", paragraphs.back());
    }
    return paragraphs;
}

// The same converter saved twice, and a second converter of the same file, must each number [^a]
// as 1 and [^b] as 2 and carry bold across the paragraph break, giving identical runs.
TEST(InlineConversion, EachConversionNumbersFootnotesAfresh)
{
    // A random suffix gives each run of the test its own folder.
    fs::path folder = fs::temp_directory_path() / ("zelto-inline-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::ofstream(folder / "a.md") << "甲[^a]**太\n\n乙**[^b]、甲[^a]\n";
    const std::vector<std::vector<std::string>> expected{
        {"甲", "1） [va=superscript]", "太 [b]"},
        {"乙 [b]", "2） [va=superscript]", "、甲", "1） [va=superscript]"},
    };
    // Captures messages for the whole test, and the conversions must produce none.
    common::MessageCapture messages;
    md2docx::Md2Docx first((folder / "a.md").string());
    ASSERT_EQ(first.save((folder / "a.docx").string()), 0);
    EXPECT_EQ(body_runs(first), expected);
    ASSERT_EQ(first.save((folder / "b.docx").string()), 0);
    EXPECT_EQ(body_runs(first), expected);
    md2docx::Md2Docx second((folder / "a.md").string());
    ASSERT_EQ(second.save((folder / "c.docx").string()), 0);
    EXPECT_EQ(body_runs(second), expected);
    EXPECT_EQ(messages.text(), "");
    fs::remove_all(folder);
}

} // namespace
