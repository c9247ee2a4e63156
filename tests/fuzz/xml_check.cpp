/*
 * Checks XML the way Word would refuse it. xml_fault requires UTF-8, only XML 1.0 characters, and
 * no ampersand outside a known entity or numeric reference. It then parses the text with pugixml
 * and walks the elements for repeated attributes and undeclared prefixes. package_fault opens a
 * ZIP package, refuses unsafe entry names, runs xml_fault over each .xml and .rels entry, and then
 * requires the content types and document parts. Faults come back as text, which is empty when the
 * input is sound.
 */
#include "xml_check.hpp"

#include "common/ooxml/package_names.hpp"
#include "common/ooxml/package_reader.hpp"
#include "common/utf.hpp"

#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

namespace zelto::fuzz {

namespace {

// This is the XML 1.0 Char production: tab, LF and CR, then the ranges that leave out the other
// controls, the surrogates and U+FFFE and U+FFFF.
bool is_xml_char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// pugixml keeps an unknown reference as text; a parser that checks would not.
bool is_reference(std::string_view rest)
{
    // These are the five predefined entity names, each with its semicolon.
    static const char* const names[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
    for (const char* name : names)
        if (rest.starts_with(name))
            return true;
    std::size_t i = 0;
    // A numeric reference needs at least '#', one digit and ';', so "#;" is refused here for its
    // length.
    if (rest.size() < 3 || rest[i++] != '#')
        return false;
    // After 'x' the digits are hex ones, and isxdigit takes in the decimal digits too.
    const bool hex = rest[i] == 'x';
    i += hex;
    const std::size_t first_digit = i;
    while (i < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[i])) ||
                               (hex && std::isxdigit(static_cast<unsigned char>(rest[i])))))
        ++i;
    // "#12;" passes with i at 3 and the digits starting at 1, while "#x;" fails because no digit
    // follows the x.
    return i > first_digit && i < rest.size() && rest[i] == ';';
}

std::string_view prefix_of(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// pugixml knows no namespaces and allows an attribute twice; Word does not.
std::string node_fault(const pugi::xml_node& node, std::vector<std::string>& declared)
{
    // `declared` acts as a stack: this element pushes its prefixes, and the resize below pops
    // them, so siblings and ancestors never see them.
    const std::size_t outer = declared.size();
    std::set<std::string_view> names;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!names.insert(name).second)
            return "attribute " + std::string(name) + " twice in " + node.name();
        if (name.starts_with("xmlns:"))
            declared.emplace_back(name.substr(6));
    }
    auto is_declared = [&](std::string_view prefix) {
        // A name without a colon has an empty prefix, and the xml and xmlns prefixes are bound
        // without being declared.
        if (prefix.empty() || prefix == "xml" || prefix == "xmlns")
            return true;
        for (const std::string& known : declared)
            if (known == prefix)
                return true;
        return false;
    };
    std::string fault;
    // Only the first fault is kept, checked in order: the element's name, then its attributes in
    // order, then its children depth first.
    if (!is_declared(prefix_of(node.name())))
        fault = std::string("undeclared prefix in ") + node.name();
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (fault.empty() && !is_declared(prefix_of(attribute.name())))
            fault = std::string("undeclared prefix in ") + attribute.name();
    // Once a fault is set, the later children are not visited.
    for (const pugi::xml_node& child : node.children())
        if (fault.empty() && child.type() == pugi::node_element)
            fault = node_fault(child, declared);
    declared.resize(outer);
    return fault;
}

} // namespace

std::string xml_fault(std::string_view xml)
{
    // The character checks run on the decoded text, so a disallowed code point is named by its U+
    // value.
    const std::optional<std::u32string> text = common::decode_utf8(xml);
    if (!text)
        return "not UTF-8";
    for (char32_t c : *text) {
        if (!is_xml_char(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("character ") + code + " not allowed";
        }
    }
    // Ampersands are checked on the raw bytes before parsing, since pugixml would keep an unknown
    // reference as text, and the position is given as a byte offset.
    for (std::size_t at = xml.find('&'); at != std::string_view::npos; at = xml.find('&', at + 1))
        if (!is_reference(xml.substr(at + 1)))
            return "bare ampersand at byte " + std::to_string(at);
    pugi::xml_document document;
    // Passing encoding_utf8 stops pugixml from guessing another encoding from the bytes.
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default,
                                                               pugi::encoding_utf8);
    if (!result)
        return std::string(result.description()) + " at byte " + std::to_string(result.offset);
    std::vector<std::string> declared;
    // The stack starts empty, so only prefixes declared inside the document count.
    return node_fault(document.document_element(), declared);
}

std::string package_fault(const std::string& bytes)
{
    try {
        const ooxml::PackageReader package = ooxml::PackageReader::from_bytes(bytes);
        // Unsafe entry names are reported before any XML is read.
        if (!package.unsafe_names().empty())
            return "unsafe entry " + package.unsafe_names().front();
        for (const std::string& name : package.part_names()) {
            if (!name.ends_with(".xml") && !name.ends_with(".rels"))
                continue;
            if (const std::string fault = xml_fault(package.read(name)); !fault.empty())
                return name + ": " + fault;
        }
        // The required parts are checked only after every XML entry has passed.
        for (const char* required : {ooxml::part_name::CONTENT_TYPES, ooxml::part_name::DOCUMENT})
            if (!package.contains(required))
                return std::string("no entry ") + required;
    } catch (const ooxml::PackageError& error) {
        // Input that is not a package at all gets fixed text; every other package error gives its
        // own message.
        if (error.reason() == ooxml::PackageError::Reason::not_a_package)
            return "not a ZIP archive";
        return error.what();
    }
    return {};
}

} // namespace zelto::fuzz
