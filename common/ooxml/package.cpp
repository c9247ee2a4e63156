/*
 * Turns a Document into its package parts and then into ZIP bytes. parts() renders each part to a
 * string in a fixed order: content types, package relationships, core and app properties, then the
 * main document, its relationships, styles, settings, headers, footers and media, registering
 * content types as it goes. to_bytes hands that list to zip_parts, which builds the archive in
 * memory with libzip, and both save overloads write those bytes. The whole package is built before
 * any output is opened, so a ZIP failure leaves the target untouched.
 */
#include "common/ooxml/document.hpp"

#include "common/ooxml/base_document.hpp"
#include "common/ooxml/package_parts.hpp"
#include "common/ooxml/part.hpp"
#include "common/utf.hpp"

#include <zip.h>

#include <fstream>
#include <memory>

namespace zelto::ooxml {
namespace {

constexpr const char* WORD_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

struct ZipSourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Copies the message out before zip_error_fini releases the error's storage.
std::runtime_error zip_failure(zip_error_t* error)
{
    std::runtime_error result(std::string("ZIP: ") + zip_error_strerror(error));
    zip_error_fini(error);
    return result;
}

// Every entry gets the same time stamp so that equal documents are equal files.
std::string zip_parts(const std::vector<std::pair<std::string, std::string>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, ZipSourceCloser> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        throw zip_failure(&error);
    }
    // Opening an empty buffer source with ZIP_TRUNCATE creates a new archive held entirely in
    // memory.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        throw zip_failure(&error);
    }
    zip_source_keep(buffer.get()); // the archive releases its reference on closing
    for (const auto& [name, data] : parts) {
        // The source points at the caller's string without owning it, and libzip reads the data
        // only at zip_close. The strings therefore must, and do, stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // When the add fails, freeing the source is still this code's job; the archive is
            // discarded so that no half-built package remains.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("ZIP: " + name);
        }
        // The fastest level: a long document deflates several times faster
        // than at the default one, for a somewhat larger file.
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        // DOS date value: day 1, month 1, year offset 0, with time 0.
        zip_file_set_dostime(archive, index, 0, (1 << 5) | 1, 0); // 1980-01-01 00:00
    }
    // zip_close is where the entries are compressed and written into the buffer; only afterwards
    // does the buffer hold the archive.
    if (zip_close(archive) < 0) {
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("ZIP: " + message);
    }
    zip_stat_t stat;
    // The buffer survives the closed archive because of zip_source_keep. Its size comes from stat,
    // and it must be opened before it can be read.
    if (zip_source_stat(buffer.get(), &stat) < 0 || zip_source_open(buffer.get()) < 0) {
        throw std::runtime_error("ZIP: reading the archive back failed");
    }
    std::string bytes(stat.size, '\0');
    zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    // A short read would yield a corrupt package, so it throws instead.
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        throw std::runtime_error("ZIP: reading the archive back failed");
    }
    return bytes;
}

} // namespace

std::vector<std::pair<std::string, std::string>> Document::parts() const
{
    // Maps style names to ids for the part writers; when two styles share a name, emplace keeps
    // the first.
    std::map<std::string, std::string> style_ids;
    for (const auto& style : styles_) {
        style_ids.emplace(common::to_utf8(style->name), common::to_utf8(style->id));
    }
    WriteContext context{1, common::to_utf8(revision_author_), &style_ids};
    // A header or footer with no registered id resolves to an empty relationship id.
    RelationshipOf relationship_of = [this](const HeaderFooter* part) {
        auto found = header_footer_ids_.find(part);
        return found == header_footer_ids_.end() ? std::u32string() : found->second;
    };

    ContentTypes types;
    types.defaults["rels"] = "application/vnd.openxmlformats-package.relationships+xml";
    types.defaults["xml"] = "application/xml";
    types.overrides["/word/document.xml"] = std::string(WORD_TYPE) + "document.main+xml";
    types.overrides["/word/styles.xml"] = std::string(WORD_TYPE) + "styles+xml";
    types.overrides["/word/settings.xml"] = std::string(WORD_TYPE) + "settings+xml";
    types.overrides["/docProps/core.xml"] = "application/vnd.openxmlformats-package.core-properties+xml";
    types.overrides["/docProps/app.xml"] =
        "application/vnd.openxmlformats-officedocument.extended-properties+xml";

    std::vector<std::pair<std::string, std::string>> word;
    word.emplace_back("word/document.xml", main_->xml(context, relationship_of));
    word.emplace_back("word/_rels/document.xml.rels", relationships_xml(main_->relationships()));
    word.emplace_back("word/styles.xml", styles_xml(styles_));
    word.emplace_back("word/settings.xml", base_settings_xml());
    // Headers come before footers, each in creation order. A .rels part is added only for a part
    // that has relationships.
    for (const auto* group : {&headers_, &footers_}) {
        for (const auto& part : *group) {
            const char* kind = part->kind() == Part::Kind::header ? "header+xml" : "footer+xml";
            types.overrides["/word/" + part->name()] = std::string(WORD_TYPE) + kind;
            word.emplace_back("word/" + part->name(), part->xml(context, relationship_of));
            if (!part->relationships().empty()) {
                word.emplace_back("word/_rels/" + part->name() + ".rels",
                                  relationships_xml(part->relationships()));
            }
        }
    }
    for (const Media& media : media_) {
        // A media file's extension becomes a default content type, so media sharing an extension
        // share one entry and the last one wins.
        types.defaults[media.path.substr(media.path.rfind('.') + 1)] = media.content_type;
        word.emplace_back(media.path, media.data);
    }

    // Package-level parts go first, with [Content_Types].xml at the front of the archive. It is
    // rendered only now, after the loops above have added the header, footer and media types.
    std::vector<std::pair<std::string, std::string>> result;
    result.emplace_back("[Content_Types].xml", content_types_xml(types));
    result.emplace_back("_rels/.rels",
                        relationships_xml({{U"rId1", relationship_type::OFFICE_DOCUMENT,
                                            "word/document.xml"},
                                           {U"rId2", relationship_type::CORE_PROPERTIES,
                                            "docProps/core.xml"},
                                           {U"rId3", relationship_type::EXTENDED_PROPERTIES,
                                            "docProps/app.xml"}}));
    result.emplace_back("docProps/core.xml", core_properties_xml(core_));
    result.emplace_back("docProps/app.xml", app_properties_xml());
    for (auto& part : word) {
        result.push_back(std::move(part));
    }
    return result;
}

std::string Document::to_bytes() const
{
    return zip_parts(parts());
}

void Document::save(std::ostream& out) const
{
    const std::string bytes = to_bytes();
    // Flushing before the check makes a buffered write error show up in the stream state.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        throw SaveError("出力に書き込めません");
    }
}

void Document::save(const std::filesystem::path& path) const
{
    const std::string bytes = to_bytes();
    // If opening fails, the write and close leave the failbit set, and the single check below
    // reports it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw SaveError("ファイル「" + path.string() + "」に書き込めません");
    }
}

} // namespace zelto::ooxml
