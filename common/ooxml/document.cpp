/*
 * Holds a word-processing package: the main part, headers, footers, styles, media and core
 * properties. It writes them as a ZIP archive. part_pieces gathers the XML of each part as a list
 * of string pieces. The order is content types, package relationships, core and app properties,
 * then the document part, its relationships, styles, settings, headers, footers and media.
 * zip_parts packs these pieces into an archive in memory and reads the bytes back, and save writes
 * those bytes. Calling stream_body first lets the main part write out earlier blocks, and the
 * WordAttributes it makes are reused by later writes.
 */
#include "common/ooxml/document.hpp"

#include "common/ooxml/base_document.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/package_parts.hpp"
#include "common/ooxml/part.hpp"
#include "common/ooxml/part_paths.hpp"
#include "common/ooxml/word_attributes.hpp"

#include <zip.h>

#include <fstream>
#include <memory>

namespace zelto::ooxml {
namespace {

// This deleter frees the buffer source on every throw path after it is created.
struct ZipSourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::runtime_error zip_failure(zip_error_t* error)
{
    std::runtime_error result(std::string("ZIP: ") + zip_error_strerror(error));
    // The message is copied first, because zip_error_fini releases the error's resources.
    zip_error_fini(error);
    return result;
}

// Every entry gets the same time stamp so that equal documents are equal files.
std::string zip_parts(const std::vector<std::pair<std::string, std::vector<std::string>>>& parts)
{
    // The archive reads the parts when it is closed: their fragment lists
    // must live until then.
    std::vector<std::vector<zip_buffer_fragment_t>> fragments;
    fragments.reserve(parts.size());
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, ZipSourceCloser> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        throw zip_failure(&error);
    }
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        throw zip_failure(&error);
    }
    // This extra reference keeps the buffer readable after zip_close, so the archive bytes can be
    // read back from it.
    zip_source_keep(buffer.get()); // the archive releases its reference on closing
    for (const auto& [name, pieces] : parts) {
        std::vector<zip_buffer_fragment_t>& list = fragments.emplace_back();
        for (const std::string& piece : pieces) {
            if (!piece.empty()) {
                list.push_back({reinterpret_cast<zip_uint8_t*>(const_cast<char*>(piece.data())), piece.size()});
            }
        }
        // Fragments point into the piece strings without copying them, so `parts` must also
        // outlive zip_close. to_bytes passes a temporary that lasts the whole call.
        zip_source_t* source = zip_source_buffer_fragment(archive, list.data(), list.size(), 0);
        zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // On failure the source is freed and the archive discarded unwritten. The unique_ptr
            // then frees the buffer.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("ZIP: " + name);
        }
        // The fastest level: a long document deflates several times faster
        // than at the default one, for a somewhat larger file.
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        // In the DOS date word, day 1 is in the low five bits and month 1 starts at bit 5, with a
        // year offset of 0.
        zip_file_set_dostime(archive, index, 0, (1 << 5) | 1, 0); // 1980-01-01 00:00
    }
    if (zip_close(archive) < 0) {
        // The message is read before zip_discard frees the archive.
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("ZIP: " + message);
    }
    zip_stat_t stat;
    // The stat gives the size of the written archive, and opening the source lets it be read from
    // the start.
    if (zip_source_stat(buffer.get(), &stat) < 0 || zip_source_open(buffer.get()) < 0) {
        throw std::runtime_error("ZIP: reading the archive back failed");
    }
    std::string bytes(stat.size, '\0');
    zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        throw std::runtime_error("ZIP: reading the archive back failed");
    }
    return bytes;
}

} // namespace

Document::Document()
    : main_(std::make_unique<Part>(Part::Kind::document, part_name::DOCUMENT, media_, &section_)),
      styles_(base_styles())
{
    main_->add_relationship(relationship_type::STYLES, part_name::STYLES);
    main_->add_relationship(relationship_type::SETTINGS, part_name::SETTINGS);
}

Document::~Document() = default;

BlockContainer& Document::body()
{
    return main_->content();
}

Style& Document::add_style(StyleType type, std::u32string name)
{
    // A style with the same name is returned whatever its type. A new custom style uses its name
    // as its id.
    if (Style* existing = find_style(name)) {
        return *existing;
    }
    auto style = std::make_unique<Style>();
    style->type = type;
    style->id = name;
    style->name = std::move(name);
    style->is_custom = true;
    styles_.push_back(std::move(style));
    return *styles_.back();
}

Style* Document::find_style(std::u32string_view name)
{
    for (auto& style : styles_) {
        if (style->name == name) {
            return style.get();
        }
    }
    return nullptr;
}

HeaderFooter& Document::add_header()
{
    // Parts are numbered by count, so the first header is header(1).
    std::string name = part_name::header(headers_.size() + 1);
    headers_.push_back(std::make_unique<Part>(Part::Kind::header, name, media_));
    auto& part = static_cast<HeaderFooter&>(headers_.back()->content());
    // The relationship id is kept per HeaderFooter so that relationship_of can fill in section
    // references.
    header_footer_ids_[&part] = main_->add_relationship(relationship_type::HEADER, name);
    return part;
}

HeaderFooter& Document::add_footer()
{
    std::string name = part_name::footer(footers_.size() + 1);
    footers_.push_back(std::make_unique<Part>(Part::Kind::footer, name, media_));
    auto& part = static_cast<HeaderFooter&>(footers_.back()->content());
    header_footer_ids_[&part] = main_->add_relationship(relationship_type::FOOTER, name);
    return part;
}

std::vector<std::pair<std::string, std::string>> Document::parts() const
{
    std::vector<std::pair<std::string, std::string>> result;
    for (auto& [name, pieces] : part_pieces()) {
        result.emplace_back(std::move(name), joined(pieces));
    }
    return result;
}

RelationshipOf Document::relationship_of() const
{
    // The lambda captures this, so it is valid only while the Document lives. A part with no
    // relationship gives an empty id.
    return [this](const HeaderFooter* part) {
        auto found = header_footer_ids_.find(part);
        return found == header_footer_ids_.end() ? std::u32string() : found->second;
    };
}

void Document::stream_body()
{
    // A page break goes at the end of the paragraph before it: the newest
    // blocks stay to be changed.
    constexpr std::size_t kept_blocks = 2;
    // The attributes are kept so that a later part_pieces writes the rest of the body with the
    // same WordAttributes the streamed blocks used.
    stream_attributes_ = std::make_unique<WordAttributes>(revision_author_, styles_);
    main_->stream_body(*stream_attributes_, relationship_of(), kept_blocks);
}

std::vector<std::pair<std::string, std::vector<std::string>>> Document::part_pieces() const
{
    WordAttributes own_attributes(revision_author_, styles_);
    // A body that was never streamed gets fresh attributes for this one write.
    WordAttributes& attributes = stream_attributes_ ? *stream_attributes_ : own_attributes;
    const RelationshipOf relationship_of = this->relationship_of();

    ContentTypes types;
    types.defaults["rels"] = content_type::RELATIONSHIPS;
    types.defaults["xml"] = content_type::XML;
    types.overrides[part_name::DOCUMENT] = content_type::DOCUMENT;
    types.overrides[part_name::STYLES] = content_type::STYLES;
    types.overrides[part_name::SETTINGS] = content_type::SETTINGS;
    types.overrides[part_name::CORE_PROPERTIES] = content_type::CORE_PROPERTIES;
    types.overrides[part_name::APP_PROPERTIES] = content_type::EXTENDED_PROPERTIES;

    using Pieces = std::vector<std::string>;
    std::vector<std::pair<std::string, Pieces>> word;
    word.emplace_back(part_name::DOCUMENT, main_->xml_pieces(attributes, relationship_of));
    word.emplace_back(relationships_part_name(part_name::DOCUMENT),
                      Pieces{relationships_xml(main_->relationships())});
    word.emplace_back(part_name::STYLES, Pieces{styles_xml(styles_)});
    word.emplace_back(part_name::SETTINGS, Pieces{base_settings_xml()});
    // Headers come before footers. Each gets its own relationships part only when it has
    // relationships.
    for (const auto* group : {&headers_, &footers_}) {
        for (const auto& part : *group) {
            types.overrides[part->name()] =
                part->kind() == Part::Kind::header ? content_type::HEADER : content_type::FOOTER;
            word.emplace_back(part->name(), part->xml_pieces(attributes, relationship_of));
            if (!part->relationships().empty()) {
                word.emplace_back(relationships_part_name(part->name()),
                                  Pieces{relationships_xml(part->relationships())});
            }
        }
    }
    for (const PackageMedia::Item& media : media_.items()) {
        // Each media extension becomes a default content type. Two items with the same extension
        // share one entry, and the later one wins.
        types.defaults[media.part.substr(media.part.rfind('.') + 1)] = media.content_type;
        word.emplace_back(media.part, Pieces{media.data});
    }

    std::vector<std::pair<std::string, Pieces>> result;
    // The content types part goes first in the archive. The package relationships use the fixed
    // ids rId1 to rId3.
    result.emplace_back(part_name::CONTENT_TYPES, Pieces{content_types_xml(types)});
    result.emplace_back(
        part_name::PACKAGE_RELATIONSHIPS,
        Pieces{relationships_xml(
            {{U"rId1", relationship_type::OFFICE_DOCUMENT, part_name::DOCUMENT},
             {U"rId2", relationship_type::CORE_PROPERTIES, part_name::CORE_PROPERTIES},
             {U"rId3", relationship_type::EXTENDED_PROPERTIES, part_name::APP_PROPERTIES}})});
    result.emplace_back(part_name::CORE_PROPERTIES, Pieces{core_properties_xml(core_)});
    result.emplace_back(part_name::APP_PROPERTIES, Pieces{app_properties_xml()});
    for (auto& part : word) {
        result.push_back(std::move(part));
    }
    return result;
}

std::string Document::to_bytes() const
{
    return zip_parts(part_pieces());
}

void Document::save(std::ostream& out) const
{
    const std::string bytes = to_bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush comes before the check, so a failing buffered write is caught.
    out.flush();
    if (!out) {
        throw SaveError("出力に書き込めません");
    }
}

void Document::save(const std::filesystem::path& path) const
{
    const std::string bytes = to_bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is closed before the check, so errors from the final flush count.
    out.close();
    if (!out) {
        throw SaveError("ファイル「" + path.string() + "」に書き込めません");
    }
}

} // namespace zelto::ooxml
