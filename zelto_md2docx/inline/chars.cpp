/*
 * Turns text and page-number letters into Word runs and fields decorated from the character state.
 * Every output first passes through tracked_container, so an open deletion or insertion marker
 * wraps it in a new tracked change. write_chars unescapes the dialect's escapes and then hands off
 * to write_plain_chars.
 */
#include "zelto_md2docx/inline/chars.hpp"

#include "dialect/escapes.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

namespace zelto::md2docx {

ooxml::RunContainer tracked_container(ooxml::RunContainer container, const CharsState& state)
{
    switch (state.track_changes) {
    case TrackChange::deletion: return container.add_deletion();
    case TrackChange::insertion: return container.add_insertion();
    case TrackChange::none: break;
    }
    return container;
}

void write_chars(ooxml::RunContainer container, const CharsState& state, const Form& form,
                 std::u32string_view text)
{
    write_plain_chars(container, state, form, dialect::unescape_text(text));
}

void write_plain_chars(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       std::u32string_view text)
{
    if (text.empty())
        return;
    tracked_container(container, state).add_run(text, decorate_chars(state, form));
}

void write_page_number(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       char32_t letter)
{
    // Any letter other than "n" and "N" gives NUMPAGES, so "M" and any unexpected letter both
    // count the document's pages.
    std::u32string_view instruction = letter == U'n' ? U"PAGE" : letter == U'N' ? U"SECTIONPAGES" : U"NUMPAGES";
    tracked_container(container, state).add_field(instruction, U"1", decorate_chars(state, form));
}

} // namespace zelto::md2docx
