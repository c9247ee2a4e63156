#pragma once
// Everything one conversion keeps between its steps: the settled form, the
// tables read from the package, the media folder. Each conversion starts from
// a fresh context, so conversions in one process share nothing.

#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/images/image_map.hpp"
#include "zelto_docx2md/wrapping/bracket_depths.hpp"
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"
#include "zelto_docx2md/paragraphs/heading_counters.hpp"
#include "zelto_docx2md/paragraphs/style_names.hpp"

#include <chrono>
#include <map>
#include <string>

namespace zelto::docx2md {

struct ConversionContext {
    Form frm;
    // Relationship id of the document part to the part it names inside the
    // package; external targets and targets outside the package are absent.
    std::map<std::string, std::string, std::less<>> relationships;
    // Where the pictures go; empty when they are not saved (standard output).
    std::string media_dir;
    // The pictures met so far, saved into the media folder at the end.
    ImageMap images;
    // Bracket depths run on from paragraph to paragraph.
    BracketDepths bracket_depths;
    // Heading numbers of Word's lists, with their running counts.
    AutoNumberingStyles auto_numbering_styles;
    // Footnote id to footnote text, comment id to comment text.
    std::map<std::string, std::u32string, std::less<>> footnotes;
    std::map<std::string, std::u32string, std::less<>> remarks;
    // Paragraph style id to style name.
    StyleNames style_names;
    // Numbers of the headings and list items so far.
    HeadingCounters counters;
    std::chrono::system_clock::time_point start_time = std::chrono::system_clock::now();

    long long start_microseconds() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(start_time.time_since_epoch()).count();
    }
};

} // namespace zelto::docx2md
