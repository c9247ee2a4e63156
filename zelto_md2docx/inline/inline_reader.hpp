#pragma once
// The inline reader: a paragraph's text with its character markers becomes
// Word runs. It reads the text character by character. Characters gather in
// a pending text; before each next character (and once at the end) the
// pending text is tested for a construct that it ends with, unless it must
// grow further first. A construct writes the text before it as one run and
// then changes the state or writes itself.
//
//   FootnoteNumbers footnotes;  // one per conversion
//   InlineReader({form, footnotes, paragraph_lines, indents}, word_paragraph, state)
//       .read(U"**重要**な<東京/とうきょう>");

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/inline/inline_context.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class CharsState;

class InlineReader {
public:
    // `depth` counts the scripts ("_{...}", "^{...}") this text is inside.
    InlineReader(InlineContext context, ooxml::RunContainer container, CharsState& state,
                 InlineMode mode = InlineMode::normal, int depth = 0);

    // Writes the text into the container; `state` switches as markers pass
    // and is left as the end of the text leaves it.
    void read(std::u32string_view text);

private:
    // Stands for "no next character": the end of the text.
    static constexpr char32_t end_mark = 0x110000;

    bool must_grow(char32_t next) const;
    bool may_end_construct(char32_t c) const;
    // Whether the pending text, which opens a script, ends with the "}"
    // that balances its braces.
    bool closes_script() const;
    // Whether a construct ended the pending text and acted.
    bool test(char32_t next);

    // The tests, in the order they are tried; each returns whether it acted.
    bool test_full_width(char32_t next);
    bool test_relax(char32_t next);
    bool test_math();
    bool test_script();
    bool test_image();
    bool test_toggle();
    bool test_slashes();
    bool test_underline();
    // "--" / "---", "++" / "+++", "<<" / "<<<" and ">>" / ">>>": `current` is
    // the scale or width now, `closed_by_pair` the one that two signs undo.
    bool test_sign_run(char32_t sign, double current, double closed_by_pair);
    bool test_narrow();
    bool test_size_or_font();
    bool test_variation();
    bool test_color();
    bool test_highlight();
    bool test_track_change();
    bool test_ruby();
    bool test_sized_space();
    bool test_page_number();
    bool test_footnote();

    // Writes the pending text before `marker_begin` as one run; the pending
    // text becomes empty and the rest is returned.
    std::u32string take(size_t marker_begin);
    void apply(std::u32string_view marker);

    InlineContext context_;
    ooxml::RunContainer container_;
    CharsState& state_;
    InlineMode mode_;
    int depth_;
    std::u32string pending_;
    // In the footer: which characters of the text stand inside a marker's
    // own syntax, and where in the text the next character comes from.
    std::vector<bool> marker_syntax_;
    size_t next_index_ = 0;

    // The brace depth of a pending script, read on as the text grows: it
    // only grows until the script closes, so each character is read once.
    struct ScriptScan {
        size_t scanned = 0;
        int depth = 0;
        bool escaped = false;
    };
    mutable ScriptScan script_;
};

} // namespace zelto::md2docx
