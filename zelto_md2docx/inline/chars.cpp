#include "zelto_md2docx/inline/chars.hpp"

#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

namespace zelto::md2docx {

std::u32string unescape_text(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\\') {
            if (i + 1 < text.size())
                out.push_back(text[++i]);
        } else if (c == U'<' && i + 1 < text.size() && text[i + 1] == U'>') {
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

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
    write_plain_chars(container, state, form, unescape_text(text));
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
    std::u32string_view instruction = letter == U'n' ? U"PAGE" : letter == U'N' ? U"SECTIONPAGES" : U"NUMPAGES";
    tracked_container(container, state).add_field(instruction, U"1", decorate_chars(state, form));
}

} // namespace zelto::md2docx
