// Comments and footnotes referenced in a paragraph are written with it: the
// comments on lines before it, the footnotes' texts after it.
#include "converted_md.hpp"
#include "../support/zip_archive.hpp"

#include <gtest/gtest.h>

namespace {

// The namespace declaration placed on the root of each WordprocessingML part.
const std::string W = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The parts are found through the document's relationships.
std::string package_with_notes(const std::string& body, const std::string& comments, const std::string& footnotes)
{
    // The document is reached from _rels/.rels as officeDocument. Comments and footnotes are
    // reached from word/_rels/document.xml.rels, with targets relative to word/.
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return zip_of({
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<?xml version=\"1.0\"?><Relationships "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + type + "officeDocument\" Target=\"word/document.xml\"/>"
                        "</Relationships>"},
        {"word/document.xml", "<w:document " + W + "><w:body>" + body + "<w:sectPr/></w:body></w:document>"},
        {"word/_rels/document.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rIdC\" Type=\"" + type + "comments\" Target=\"comments.xml\"/>"
         "<Relationship Id=\"rIdF\" Type=\"" + type + "footnotes\" Target=\"footnotes.xml\"/></Relationships>"},
        {"word/comments.xml", "<w:comments " + W + ">" + comments + "</w:comments>"},
        {"word/footnotes.xml", "<w:footnotes " + W + ">" + footnotes + "</w:footnotes>"},
    });
}

TEST(ParagraphNotes, CommentsBeforeAndFootnotesAfter)
{
    // The first paragraph references comment 7 and footnote 2 in between its runs. Comment 8,
    // footnote 3 and the separator footnote -1 are referenced nowhere.
    const ConvertedMd md = convert_package(package_with_notes(
        "<w:p><w:r><w:t>甲の文</w:t></w:r><w:r><w:commentReference w:id=\"7\"/></w:r>"
        "<w:r><w:footnoteReference w:id=\"2\"/></w:r><w:r><w:t>続き</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>乙の文</w:t></w:r></w:p>",
        "<w:comment w:id=\"7\" w:author=\"a\"><w:p><w:r><w:t>確認</w:t></w:r><w:r><w:t>要</w:t></w:r></w:p>"
        "</w:comment><w:comment w:id=\"8\"><w:p><w:r><w:t>別</w:t></w:r></w:p></w:comment>",
        "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p/></w:footnote>"
        "<w:footnote w:id=\"2\"><w:p><w:r><w:t>注の文</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"3\"><w:p><w:r><w:t>他の注</w:t></w:r></w:p></w:footnote>"));
    const std::string text = zelto::common::to_utf8(md.text);
    // The comment's two runs are joined into 確認要 on a line before the paragraph, and the footnote
    // reference stays in place as [^2]. Its text comes after the paragraph and before the next
    // one.
    EXPECT_NE(text.find("\n\n\"\" 確認要\n: 甲の文[^2]続き\n\n[^2]: 注の文\n\n: 乙の文\n"), std::string::npos) << text;
    // Unreferenced comments and footnotes must not be written anywhere.
    EXPECT_EQ(text.find("\"\" 別"), std::string::npos);
    EXPECT_EQ(text.find("他の注"), std::string::npos);
    EXPECT_EQ(md.messages, "");
}

} // namespace
