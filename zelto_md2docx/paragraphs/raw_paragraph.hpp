#pragma once
// A raw paragraph: one group of lines with the markers at its head and tail
// taken out, its texts on one line, and its kind.

#include "zelto_md2docx/inline/track_change.hpp"
#include "zelto_md2docx/input/md_line.hpp"
#include "zelto_md2docx/paragraphs/paragraph_kind.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

class RawParagraph {
public:
    // Takes out the head and tail markers; `finish` does the rest once the
    // tracked changes of the paragraphs before are known.
    explicit RawParagraph(std::vector<MdLine> lines);

    // Carries an open deletion or insertion into and out of this paragraph.
    void prepare_track_changes(TrackChange& state);
    // Section revisers of a bare marker, the three texts, and the kind.
    void finish();
    // The text the kind is recognised on: as it reads after the tracked
    // changes, or before them when nothing is left after.
    std::u32string_view examined_text() const;
    // Once the paragraph object is built the kind is settled: the texts it
    // was recognised on are let go, a good part of the paragraph's memory.
    void release_examined_texts();

    int raw_paragraph_number = 0;
    std::vector<MdLine> md_lines;
    std::vector<std::u32string> chapter_revisers;
    std::vector<std::u32string> section_revisers;
    std::vector<std::u32string> list_revisers;
    std::vector<std::u32string> length_revisers;
    std::vector<std::u32string> head_font_revisers;
    std::vector<std::u32string> tail_font_revisers;
    std::u32string full_text_del; // empty when the paragraph holds no tracked change
    std::u32string full_text_ins;
    std::vector<std::u32string> section_depth_setters;
    ParagraphKind paragraph_class = ParagraphKind::empty;

private:
    void take_head_markers();
    void take_tail_markers();
    void take_section_revisers_of_bare_marker();
    void make_full_text();
    void make_tracked_texts();
    void move_outer_change_markers();
    void take_section_depth_setter();
    // Remarks and footnote texts are plain: the character markers at their
    // end are their text, not markers left open for the paragraphs below.
    void give_back_tail_markers();

    // The tail markers taken off the paragraph's own lines, with the line
    // each came from, in document order.
    struct OwnTailMarker {
        size_t line;
        std::u32string marker;
    };
    std::vector<OwnTailMarker> own_tail_markers;
    // The lines' texts joined, from which the examined texts are made.
    std::u32string full_text;
    // Whether the line where the search ended had its blanks before the
    // markers turned into a hard line break.
    bool tail_break_refolded = false;
};

// Removes one "->" with one "<-", and one "+>" with one "<+", while both are there.
void cancel_change_pairs(std::vector<std::u32string>& markers);

} // namespace zelto::md2docx
