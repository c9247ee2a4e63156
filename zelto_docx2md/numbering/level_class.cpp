/*
 * Classifies a Word numbering level as a chapter or section heading of a given depth. The number
 * format picks a series. Within that series, the first table row whose regex fully matches the
 * level text gives the paragraph class and depth. In the level text, %1 to %9 stand for the level
 * numbers. The regexes are compiled once, in table order, so each one shares its index with its
 * row.
 */
#include "zelto_docx2md/numbering/level_class.hpp"

#include "common/regex.hpp"

#include <array>
#include <vector>

namespace zelto::docx2md {

namespace {

// S1 and S2: the separator between the number and the heading text; "%1."
// is Word's own "1." list, so the point of S2 needs no blank after it.
#define ZELTO_S1 U"(?:[ ]{1,2}|\\t|\u3000)?"
// S2 also takes a point, with or without one blank after it, and a full-width stop, so "%1." and
// "%1. " both match; S1 takes no point.
#define ZELTO_S2 U"(?:[ ]{1,2}|\\t|\u3000|\\. ?|\uFF0E)?"
#define ZELTO_N U"%[1-9]"
// Digits and "の" branches in front of the number: 第3条の2の%1.
#define ZELTO_BRANCHES U"[0-9\uFF10-\uFF19]+(?:\u306E|[0-9\uFF10-\uFF19])*\u306E"
#define ZELTO_PAREN_N U"[(\uFF08]" ZELTO_N U"[)\uFF09]" ZELTO_S2

enum class Series { decimal, aiueo, lower_letter };

struct LevelRow {
    Series series;
    std::u32string_view pattern;
    const char* paragraph_class;
    int depth;
};

// 編, 章, 節, 款, 目: the chapter depths 1 to 5.
#define ZELTO_CHAPTER(unit) U"\u7B2C(?:" ZELTO_N U"" unit U"|[0-9\uFF10-\uFF19]+" unit U"(?:\u306E|[0-9\uFF10-\uFF19])*\u306E" ZELTO_N U")" ZELTO_S1

// Depths count within the chapter or section family. Each series has its own rows: decimal levels
// give chapter depths 1 to 5 or section depths 2 to 4, aiueo levels give depth 5 or 6, and lower
// letters give 7 or 8, bare or in parentheses.
constexpr std::array<LevelRow, 12> LEVEL_ROWS = {{
    {Series::decimal, ZELTO_CHAPTER(U"\u7DE8"), "chapter", 1},
    {Series::decimal, ZELTO_CHAPTER(U"\u7AE0"), "chapter", 2},
    {Series::decimal, ZELTO_CHAPTER(U"\u7BC0"), "chapter", 3},
    {Series::decimal, ZELTO_CHAPTER(U"\u6B3E"), "chapter", 4},
    {Series::decimal, ZELTO_CHAPTER(U"\u76EE"), "chapter", 5},
    {Series::decimal,
     U"\u7B2C(?:" ZELTO_N U"\u6761?|[0-9\uFF10-\uFF19]+\u6761?(?:\u306E|[0-9\uFF10-\uFF19])*\u306E" ZELTO_N U")" ZELTO_S2,
     "section", 2},
    {Series::decimal, U"(?:" ZELTO_BRANCHES U")?" ZELTO_N ZELTO_S2, "section", 3},
    {Series::decimal, ZELTO_PAREN_N, "section", 4},
    {Series::aiueo, ZELTO_N ZELTO_S2, "section", 5},
    {Series::aiueo, ZELTO_PAREN_N, "section", 6},
    {Series::lower_letter, ZELTO_N ZELTO_S2, "section", 7},
    {Series::lower_letter, ZELTO_PAREN_N, "section", 8},
}};

#undef ZELTO_CHAPTER
#undef ZELTO_PAREN_N
#undef ZELTO_BRANCHES
#undef ZELTO_N
#undef ZELTO_S2
#undef ZELTO_S1

// Full-width decimal and aiueo count in the same series as their half-width forms; any other
// format leaves the level unclassified.
std::optional<Series> series_of(std::u32string_view number_format)
{
    if (number_format == U"decimal" || number_format == U"decimalFullWidth")
        return Series::decimal;
    if (number_format == U"aiueo" || number_format == U"aiueoFullWidth")
        return Series::aiueo;
    if (number_format == U"lowerLetter")
        return Series::lower_letter;
    return std::nullopt;
}

// Built on first use and kept for the rest of the run; index i holds the regex of LEVEL_ROWS[i].
const std::vector<common::Regex>& level_regexes()
{
    static const std::vector<common::Regex> regexes = [] {
        std::vector<common::Regex> compiled;
        for (const auto& row : LEVEL_ROWS)
            compiled.emplace_back(row.pattern);
        return compiled;
    }();
    return regexes;
}

} // namespace

std::optional<ClassAndDepth> get_class_and_depth(std::u32string_view number_format, std::u32string_view level_text)
{
    const auto series = series_of(number_format);
    if (!series)
        return std::nullopt;
    // Example: format "decimal" with level text "第%1章" fails the depth-1 row, whose unit differs,
    // and fully matches the depth-2 row, giving chapter 2.
    for (size_t i = 0; i < LEVEL_ROWS.size(); ++i)
        if (LEVEL_ROWS[i].series == *series && level_regexes()[i].full_match(level_text))
            return ClassAndDepth{LEVEL_ROWS[i].paragraph_class, LEVEL_ROWS[i].depth};
    return std::nullopt;
}

} // namespace zelto::docx2md
