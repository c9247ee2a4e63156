#pragma once
// The shapes of heading and list numbers as Word documents write them: the
// symbols of each section depth, the chapter units, the list symbols, and
// the separators that end them.

#include <string>

namespace zelto::docx2md {

// Any run of the dialect's decorators.
const std::u32string& decorators_pattern();
// "の" and digits, any number of times.
inline constexpr const char32_t* BRANCHES_PATTERN = U"(?:の[0-9０-９]+)*";
// Ends the number of a section heading.
inline constexpr const char32_t* SECTION_SEPARATOR_PATTERN = U"(?:  ?|\\t|　|\\. |．)";
// Ends the number of a chapter or a list item.
inline constexpr const char32_t* SEPARATOR_PATTERN = U"(?:  ?|\\t|　)";

inline constexpr int MIN_SYMBOL_DEPTH = 2;
inline constexpr int MAX_SYMBOL_DEPTH = 8;

// The number of section depth 2 to 8, without branches.
std::u32string section_symbol_pattern(int depth);
// The numbers of the depths from `depth` to 8, each optional, with branches.
std::u32string deeper_symbols_pattern(int depth);

// 編 章 節 款 目, chapter depths 1 to 5.
inline constexpr char32_t CHAPTER_UNITS[] = U"編章節款目";

// A katakana letter of the numbering series, half- or full-width.
inline constexpr const char32_t* KATAKANA_PATTERN =
    U"[ｦｱ-ﾝアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン]";

} // namespace zelto::docx2md
