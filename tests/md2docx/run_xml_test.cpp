// A paragraph's runs are kept as XML text, not as elements: what Word needs
// filled in as the part is written (style ids, tracked change numbers) must
// still be, and the edge cases of the text come out as well-formed XML.
#include "common/ooxml/document.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zelto::ooxml;

// The body of the main part as written, without the final section.
std::string body_xml(const Document& document)
{
    // Only the main part is read; with no such part the body is empty.
    for (const auto& [name, xml] : document.parts()) {
        if (name != "word/document.xml")
            continue;
        // 8 is the length of "<w:body>", so the text starts just past that tag and ends before the
        // section properties.
        const std::size_t begin = xml.find("<w:body>") + 8;
        return xml.substr(begin, xml.find("<w:sectPr") - begin);
    }
    return {};
}

TEST(RunXml, WrittenAsTheElementsWereWritten)
{
    // Each case fills the one paragraph of a fresh document and names the exact body XML it must
    // give.
    struct Case {
        const char* name;
        std::function<void(Document&, Paragraph&)> fill;
        std::string expected;
    };
    // Captured by reference in the tab case's lambda, so it must outlive the loop below.
    const RunProperties bold{.bold = true};
    const Case cases[] = {
        {"empty run", [](Document&, Paragraph& p) { p.add_run(U""); }, "<w:p><w:r/></w:p>"},
        {"only forbidden characters", [](Document&, Paragraph& p) { p.add_run(U"\x01\uFFFE"); },
         "<w:p><w:r><w:t xml:space=\"preserve\"/></w:r></w:p>"},
        {"escapes and dropped characters", [](Document&, Paragraph& p) { p.add_run(U"a<&>\"\x02" U"b"); },
         "<w:p><w:r><w:t xml:space=\"preserve\">a&lt;&amp;&gt;\"b</w:t></w:r></w:p>"},
        {"tab and line ends", [&](Document&, Paragraph& p) { p.add_run(U"a\tb\r\nc\rd", bold); },
         "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">a</w:t><w:tab/>"
         "<w:t xml:space=\"preserve\">b</w:t><w:br/><w:t xml:space=\"preserve\">c</w:t><w:br/>"
         "<w:t xml:space=\"preserve\">d</w:t></w:r></w:p>"},
        {"style by name written as its id",
         [](Document&, Paragraph& p) {
             // Given by its name with spaces; the expected XML shows the id with the spaces
             // dropped.
             p.add_run(U"x", {.style = U"Default Paragraph Font", .bold = true});
         },
         "<w:p><w:r><w:rPr><w:rStyle w:val=\"DefaultParagraphFont\"/><w:b/></w:rPr>"
         "<w:t xml:space=\"preserve\">x</w:t></w:r></w:p>"},
        {"style whose id changed after the run",
         [](Document& d, Paragraph& p) {
             // The id is changed only after the run is added, and the output still shows
             // "Emphasis". So a run's style id is looked up when the part is written, not when the
             // run is added.
             Style& style = d.add_style(StyleType::character, U"強調");
             p.add_run(U"x", {.style = U"強調"});
             style.id = U"Emphasis";
         },
         "<w:p><w:r><w:rPr><w:rStyle w:val=\"Emphasis\"/></w:rPr>"
         "<w:t xml:space=\"preserve\">x</w:t></w:r></w:p>"},
        {"tracked changes numbered in writing order",
         [](Document&, Paragraph& p) {
             // Deletions and insertions share one count, 1, 2 and 3 in the order they are written.
             // The field becomes five runs: begin, instruction padded with spaces, separate,
             // result, end.
             p.add_deletion().add_run(U"old");
             p.add_insertion().add_field(U"PAGE", U"1");
             p.add_deletion().add_break(BreakType::page);
         },
         "<w:p><w:del w:id=\"1\" w:author=\"zelto\"><w:r><w:delText xml:space=\"preserve\">old</w:delText>"
         "</w:r></w:del><w:ins w:id=\"2\" w:author=\"zelto\"><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
         "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t xml:space=\"preserve\">1</w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:ins>"
         "<w:del w:id=\"3\" w:author=\"zelto\"><w:r><w:br w:type=\"page\"/></w:r></w:del></w:p>"},
        {"ruby with a styled base",
         [&](Document&, Paragraph& p) {
             // Base size 12 is written as sz 24, in half points. The ruby text's hps 11, raise 22
             // and base 24 appear even though its own properties are empty.
             p.add_ruby(U"東京", {.style = U"Default Paragraph Font", .size = 12}, U"とうきょう", {});
         },
         "<w:p><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"center\"/><w:hps w:val=\"11\"/>"
         "<w:hpsRaise w:val=\"22\"/><w:hpsBaseText w:val=\"24\"/><w:lid w:val=\"ja-JP\"/></w:rubyPr>"
         "<w:rt><w:r><w:t xml:space=\"preserve\">とうきょう</w:t></w:r></w:rt><w:rubyBase><w:r><w:rPr>"
         "<w:rStyle w:val=\"DefaultParagraphFont\"/><w:sz w:val=\"24\"/></w:rPr>"
         "<w:t xml:space=\"preserve\">東京</w:t></w:r></w:rubyBase></w:ruby></w:r></w:p>"},
    };
    // A new Document per case, so style ids and change numbers from one case never reach the next.
    for (const Case& c : cases) {
        Document document;
        c.fill(document, document.body().add_paragraph());
        EXPECT_EQ(body_xml(document), c.expected) << c.name;
    }
}

} // namespace
