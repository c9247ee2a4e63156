/*
 * Turns fuzz bytes into the text and lines that md2docx reads, and checks what a stage writes from
 * them. Written XML is wrapped in a story element that declares the part prefixes, then checked
 * for well-formedness with xml_fault. Its size and the size of its run text are bounded per input
 * character, and each character of that text must come from the input or the allowed generated
 * set.
 */
#include "stage_input.hpp"

#include "fuzz_targets.hpp"
#include "xml_check.hpp"

#include "common/ooxml/package_names.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/input/md_file.hpp"

#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace zelto::fuzz {

std::u32string text_of(std::string_view bytes)
{
    return common::decode_utf8_replacing(bytes);
}

// The comment flag starts false, so each input is read as if no comment were open before it, and
// whatever get_md_lines leaves in the flag is dropped.
std::vector<md2docx::MdLine> md_lines_of(std::u32string_view text)
{
    bool comment_open = false;
    return md2docx::Document::get_md_lines(md2docx::split_lines(md2docx::cleanse(text)), comment_open);
}

namespace {

// The walk descends through elements only; the text of w:t, w:delText and m:t is taken whole,
// without descending into them, and all other text nodes are skipped.
void append_written_text(pugi::xml_node node, std::u32string& text)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        if (std::strcmp(name, "w:t") == 0 || std::strcmp(name, "w:delText") == 0 || std::strcmp(name, "m:t") == 0)
            text += text_of(child.text().get());
        else
            append_written_text(child, text);
    }
}

} // namespace

std::u32string written_text(pugi::xml_node node)
{
    std::u32string text;
    append_written_text(node, text);
    return text;
}

std::string in_story(const std::string& xml)
{
    namespace uri = ooxml::namespace_uri;
    return std::string("<story xmlns:w=\"") + uri::WORDPROCESSING + "\" xmlns:r=\"" + uri::RELATIONSHIPS +
           "\" xmlns:m=\"" + uri::MATH + "\" xmlns:wp=\"" + uri::WORDPROCESSING_DRAWING + "\" xmlns:a=\"" +
           uri::DRAWING + "\" xmlns:pic=\"" + uri::PICTURE + "\">" + xml + "</story>";
}

void expect_sound_story(const std::string& content, std::u32string_view text, std::u32string_view generated,
                        WrittenLimits limits, const std::string& what)
{
    const std::string xml = in_story(content);
    if (const std::string fault = xml_fault(xml); !fault.empty())
        throw Violation(what + ": " + fault);
    // The + 1 leaves room for empty input: at 100 bytes per character, an empty text may still
    // make up to 100 bytes of XML.
    if (xml.size() > limits.bytes_per_character * (text.size() + 1))
        throw Violation(std::to_string(text.size()) + " characters make " + std::to_string(xml.size()) +
                        " bytes of XML");
    pugi::xml_document parsed;
    // The result is not checked because xml_fault has already passed this same XML.
    parsed.load_buffer(xml.data(), xml.size());
    const std::u32string written = written_text(parsed);
    if (written.size() > limits.characters_per_character * (text.size() + 1))
        throw Violation(std::to_string(text.size()) + " characters write " + std::to_string(written.size()));
    expect_characters_from(written, text, generated, what);
}

void expect_characters_from(std::u32string_view produced, std::u32string_view source,
                            std::u32string_view generated, const std::string& what)
{
    // The set is built once so that each produced character is looked up in constant time.
    const std::unordered_set<char32_t> allowed(source.begin(), source.end());
    for (char32_t c : produced) {
        if (allowed.contains(c) || generated.find(c) != std::u32string_view::npos)
            continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        throw Violation(what + " holds " + code + ", which is not in the input: " + common::to_utf8(produced));
    }
}

} // namespace zelto::fuzz
