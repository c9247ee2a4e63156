/*
 * Builds the XML text of the package parts that hold no document text: content types, core and
 * extended properties, and styles. Each function builds an Element tree, converts every attribute
 * value and text to UTF-32 with common::to_u32, and serialises the tree behind XML_DECLARATION.
 * The functions share no state, so they can be called in any order. Namespaces are declared on
 * each root element from the constants in package_names.hpp.
 */
#include "common/ooxml/package_parts.hpp"

#include "common/ooxml/base_document.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/xml_writer.hpp"

#include "common/utf.hpp"

namespace zelto::ooxml {

std::string content_types_xml(const ContentTypes& types)
{
    Element root("Types");
    root.set_attribute("xmlns", common::to_u32(namespace_uri::CONTENT_TYPES));
    // The map keeps keys sorted, so Default elements come out in the order of their extensions,
    // whatever order they were inserted in.
    for (const auto& [extension, type] : types.defaults) {
        root.append_child("Default")
            .set_attribute("Extension", common::to_u32(extension))
            .set_attribute("ContentType", common::to_u32(type));
    }
    for (const auto& [part, type] : types.overrides) {
        // Part names are kept without a slash, but PartName needs one: "word/document.xml" is
        // written as "/word/document.xml".
        root.append_child("Override")
            .set_attribute("PartName", common::to_u32("/" + part))
            .set_attribute("ContentType", common::to_u32(type));
    }
    return XML_DECLARATION + root.to_string();
}

std::string core_properties_xml(const CoreProperties& core)
{
    Element root("cp:coreProperties");
    root.set_attribute("xmlns:cp", common::to_u32(namespace_uri::CORE_PROPERTIES));
    root.set_attribute("xmlns:dc", common::to_u32(namespace_uri::DUBLIN_CORE));
    root.set_attribute("xmlns:dcterms", common::to_u32(namespace_uri::DUBLIN_CORE_TERMS));
    root.set_attribute("xmlns:dcmitype", common::to_u32(namespace_uri::DUBLIN_CORE_TYPES));
    root.set_attribute("xmlns:xsi", common::to_u32(namespace_uri::SCHEMA_INSTANCE));
    // Pointers into core avoid copying the strings; the order of this table is the order of the
    // child elements in the output.
    const std::pair<const char*, const std::u32string*> texts[] = {
        {"dc:title", &core.title},
        {"dc:subject", &core.subject},
        {"dc:creator", &core.creator},
        {"cp:keywords", &core.keywords},
        {"dc:description", &core.description},
        {"cp:lastModifiedBy", &core.last_modified_by},
        {"cp:revision", &core.revision},
        {"dcterms:created", &core.created},
        {"dcterms:modified", &core.modified},
        {"cp:category", &core.category},
        {"cp:contentStatus", &core.content_status},
        {"dc:identifier", &core.identifier},
        {"cp:version", &core.version},
    };
    for (const auto& [name, value] : texts) {
        // Empty fields produce no element at all, not an empty one.
        if (value->empty()) {
            continue;
        }
        Element& element = root.append_child(name);
        // Only the created and modified dates get xsi:type, which depends on the xsi prefix
        // declared on the root above.
        if (std::string_view(name).starts_with("dcterms:")) {
            element.set_attribute("xsi:type", U"dcterms:W3CDTF");
        }
        element.append_text(*value);
    }
    return XML_DECLARATION + root.to_string();
}

std::string app_properties_xml()
{
    Element root("Properties");
    root.set_attribute("xmlns", common::to_u32(namespace_uri::EXTENDED_PROPERTIES));
    root.set_attribute("xmlns:vt", common::to_u32(namespace_uri::VARIANT_TYPES));
    // The application name is fixed and does not depend on any input.
    root.append_child("Application").append_text(U"Zelto");
    return XML_DECLARATION + root.to_string();
}

std::string styles_xml(const std::vector<std::unique_ptr<Style>>& styles)
{
    // Indexed by the numeric value of StyleType, so this array must follow that enum's order, with
    // paragraph at 0, character at 1 and table at 2.
    static constexpr std::u32string_view TYPES[] = {U"paragraph", U"character", U"table"};
    Element root("w:styles");
    root.set_attribute("xmlns:w", common::to_u32(namespace_uri::WORDPROCESSING));
    // The document defaults come before every style element.
    root.append_child(base_document_defaults());
    // based_on holds a style's name, but basedOn must hold an id; this map turns one into the
    // other. When two styles share a name, emplace keeps the first one.
    std::map<std::u32string, std::u32string> ids;
    for (const auto& style : styles) {
        ids.emplace(style->name, style->id);
    }
    for (const auto& style : styles) {
        Element& element = root.append_child("w:style");
        element.set_attribute("w:type", TYPES[static_cast<int>(style->type)]);
        if (style->is_default) {
            element.set_attribute("w:default", U"1");
        }
        if (style->is_custom) {
            element.set_attribute("w:customStyle", U"1");
        }
        element.set_attribute("w:styleId", style->id);
        element.append_child("w:name").set_attribute("w:val", style->name);
        // A based_on that names no style writes no basedOn. For example, if based_on is "Normal"
        // and the style named "Normal" has the id "N0", the output is w:basedOn w:val="N0".
        if (auto base = ids.find(style->based_on); base != ids.end()) {
            element.append_child("w:basedOn").set_attribute("w:val", base->second);
        }
        // A builder that returns nothing adds no element, so a style with no properties stays
        // bare.
        if (auto ppr = make_paragraph_properties(style->paragraph)) {
            element.append_child(std::move(ppr));
        }
        if (auto rpr = make_run_properties(style->run, Context::style)) {
            element.append_child(std::move(rpr));
        }
        // Table properties are written only for table styles, even if another style type has table
        // settings.
        if (style->type == StyleType::table) {
            if (auto tpr = make_table_properties(style->table, Context::style)) {
                element.append_child(std::move(tpr));
            }
        }
    }
    return XML_DECLARATION + root.to_string();
}

} // namespace zelto::ooxml
