#pragma once
// Small Word packages written by hand for the tests: a body and whatever
// other parts a case needs, with the relationships that name them.

#include "../support/zip_archive.hpp"

#include <string>

struct WordPackage {
    std::string body = {};   // the content of w:body
    std::string styles = {}; // the content of w:styles; no part when empty
    std::string core = {};   // the content of cp:coreProperties; no part when empty
    std::string header = {}; // the content of w:hdr of the default header; none when empty
    std::string footer = {}; // the content of w:ftr of the default footer; none when empty
    Entries extra = {};      // further entries, as they are
    std::string relationships = {}; // further relationships of the document part

    std::string bytes() const
    {
        const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
        const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
        std::string relationships = this->relationships;
        std::string references;
        Entries entries{
            {"[Content_Types].xml",
             "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
            {"_rels/.rels",
             "<?xml version=\"1.0\"?><Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"" + type + "officeDocument\" Target=\"word/document.xml\"/>"
             "<Relationship Id=\"rId2\" "
             "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
             "Target=\"docProps/core.xml\"/></Relationships>"}};
        if (!styles.empty()) {
            entries.push_back({"word/styles.xml", "<w:styles " + w + ">" + styles + "</w:styles>"});
            relationships += "<Relationship Id=\"rIdS\" Type=\"" + type + "styles\" Target=\"styles.xml\"/>";
        }
        if (!header.empty()) {
            entries.push_back({"word/header1.xml", "<w:hdr " + w + ">" + header + "</w:hdr>"});
            relationships += "<Relationship Id=\"rIdH\" Type=\"" + type + "header\" Target=\"header1.xml\"/>";
            references += "<w:headerReference w:type=\"default\" r:id=\"rIdH\"/>";
        }
        if (!footer.empty()) {
            entries.push_back({"word/footer1.xml", "<w:ftr " + w + ">" + footer + "</w:ftr>"});
            relationships += "<Relationship Id=\"rIdF\" Type=\"" + type + "footer\" Target=\"footer1.xml\"/>";
            references += "<w:footerReference w:type=\"default\" r:id=\"rIdF\"/>";
        }
        if (!core.empty())
            entries.push_back(
                {"docProps/core.xml",
                 "<cp:coreProperties "
                 "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                 "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\">"
                     + core + "</cp:coreProperties>"});
        entries.push_back({"word/document.xml", "<w:document " + w + "><w:body>" + body + "<w:sectPr>"
                                                    + references + "</w:sectPr></w:body></w:document>"});
        entries.push_back({"word/_rels/document.xml.rels",
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               + relationships + "</Relationships>"});
        entries.insert(entries.end(), extra.begin(), extra.end());
        return zip_of(entries);
    }
};

// A paragraph of one run of plain text.
inline std::string paragraph(const std::string& text, const std::string& properties = "")
{
    return "<w:p>" + properties + "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}
