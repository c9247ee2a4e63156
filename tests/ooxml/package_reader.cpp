/*
 * Test helpers that read back what the writer produced. part looks a part up in Document::parts,
 * body cuts the body out of the main document XML, and unzip lists a ZIP archive's entries through
 * libzip.
 */
#include "package_reader.hpp"

#include <gtest/gtest.h>
#include <zip.h>

namespace zelto::ooxml::testing {

std::string part(const Document& document, const std::string& name)
{
    for (const auto& [part_name, content] : document.parts()) {
        if (part_name == name) {
            return content;
        }
    }
    ADD_FAILURE() << "no part " << name;
    return {};
}

std::string body(const Document& document)
{
    const std::string xml = part(document, "word/document.xml");
    // Adding 8, the length of "<w:body>", starts just after the tag; rfind takes the last sectPr,
    // which holds the body's final section properties.
    const std::size_t start = xml.find("<w:body>") + 8;
    return xml.substr(start, xml.rfind("<w:sectPr>") - start);
}

std::vector<std::pair<std::string, std::string>> unzip(const std::string& bytes)
{
    std::vector<std::pair<std::string, std::string>> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The final 0 tells libzip not to free the buffer, so bytes must outlive the archive, which is
    // closed before returning.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        ADD_FAILURE() << "not a ZIP archive";
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        std::string data(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        zip_fread(file, data.data(), data.size());
        zip_fclose(file);
        entries.emplace_back(stat.name, data);
    }
    zip_close(archive);
    return entries;
}

} // namespace zelto::ooxml::testing
