// Picture paragraphs and column markers, read by scanners, are recognised
// exactly where the whole-line patterns they replace matched.
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/paragraphs/classify.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace zelto;
using namespace zelto::md2docx;

namespace {

bool is_image(std::u32string_view text)
{
    // With empty second and third arguments, the text alone decides the kind.
    return classify_paragraph(text, {}, {}) == ParagraphKind::image;
}

// Texts of up to `longest` characters drawn at random from `alphabet`.
std::vector<std::u32string> random_texts(std::u32string_view alphabet, size_t longest)
{
    // The fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    std::mt19937 random(19);
    std::uniform_int_distribution<size_t> length(0, longest);
    // The alphabet must not be empty, since size() - 1 would wrap around to the largest size_t.
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::vector<std::u32string> texts;
    for (int i = 0; i < 20000; ++i) {
        std::u32string text;
        // Lengths are drawn from 0 to `longest` inclusive, so the empty text is among the cases.
        for (size_t n = length(random); n > 0; --n)
            text += alphabet[letter(random)];
        texts.push_back(text);
    }
    return texts;
}

TEST(Classify, PictureParagraphs)
{
    const std::pair<std::u32string, bool> cases[] = {
        {U"![a](b.png)", true},
        {U" ! [a] (b.png) ", true},
        {U"![a](b)![c](d)", true},
        {U"![a](b)\u3000\n![c](d)", true},
        {U"![](b)", true},
        {U"![a]()", true},
        {U"\u180E![a](b)", true},
        {U"![a](b)x", false},
        {U"x![a](b)", false},
        {U"![a[b]](c)", false},
        {U"![a](b(c))", false},
        {U"![a](b", false},
        {U"![a]", false},
        {U"!", false},
    };
    for (const auto& [text, image] : cases)
        EXPECT_EQ(is_image(text), image) << common::to_utf8(text);
}

TEST(Classify, PictureParagraphsAsThePatternReadThem)
{
    // The reference pattern takes one or more pictures, each with optional whitespace around its
    // parts, brackets holding no bracket and parentheses holding no parenthesis, and the whole
    // text must match.
    const common::Regex pattern(U"(?:\\s*!\\s*\\[[^\\[\\]]*\\]\\s*\\([^()]*\\)\\s*)+");
    // The ideographic space and the newline in the alphabet test whether the scanner's whitespace
    // is the pattern's \s.
    for (const std::u32string& text : random_texts(U"![]() \u3000\na", 16))
        EXPECT_EQ(is_image(text), pattern.full_match(text).has_value()) << common::to_utf8(text);
}

TEST(Classify, ColumnMarkers)
{
    const std::pair<std::u32string, bool> cases[] = {
        {U"|", true},     {U"||", true},   {U"|-|", true},  {U"|--||-|", true}, {U"|---|-|", true},
        {U"", false},     {U"-", false},   {U"|-", false},  {U"-|", false},     {U"|a|", false},
        {U"| |", false},  {U"|-| ", false},
    };
    for (const auto& [text, marker] : cases)
        EXPECT_EQ(is_multicolumns_marker(text), marker) << common::to_utf8(text);
    // The reference pattern takes a lone bar, or bars separated by runs of hyphens that may be
    // empty.
    const common::Regex pattern(U"\\|(?:-*\\|)+|\\|");
    for (const std::u32string& text : random_texts(U"|-a ", 10))
        EXPECT_EQ(is_multicolumns_marker(text), pattern.full_match(text).has_value()) << common::to_utf8(text);
}

} // namespace
