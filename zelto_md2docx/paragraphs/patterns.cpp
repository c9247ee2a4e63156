/*
 * Compiles the shared recognition patterns from the header's fragments, each once, on its first
 * use.
 */
#include "zelto_md2docx/paragraphs/patterns.hpp"

namespace zelto::md2docx::patterns {

namespace {

common::Regex compile(std::u32string pattern)
{
    return common::Regex(pattern);
}

} // namespace

const common::Regex& chapter_reviser()
{
    // The pattern keeps the white space after the reviser; the reader strips it before storing.
    static const common::Regex regex = compile(std::u32string(chapter_marker) + U"=[0-9]+\\s*");
    return regex;
}

const common::Regex& section_reviser()
{
    static const common::Regex regex = compile(std::u32string(section_marker) + U"=[0-9]+\\s*");
    return regex;
}

const common::Regex& list_reviser()
{
    static const common::Regex regex = compile(U"\\s*[0-9]+[.)]=[0-9]+\\s*");
    return regex;
}

const common::Regex& length_reviser()
{
    static const common::Regex regex = compile(U"(?:v|V|X|x|<<|<|>)=" + std::u32string(number) + U"\\s*");
    return regex;
}

const common::Regex& horizontal_line()
{
    // Dashes and asterisks are not mixed: four or more of one mark, with blanks allowed before and
    // between.
    static const common::Regex regex = compile(U"\\s*(?:(?:-\\s*){4,}|(?:\\*\\s*){4,})");
    return regex;
}

} // namespace zelto::md2docx::patterns
