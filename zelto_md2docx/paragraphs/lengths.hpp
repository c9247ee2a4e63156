#pragma once
// Spacing and indentation of a paragraph: spaces in lines (of the line
// pitch), line spacing as extra lines, indents in characters.

#include "zelto_md2docx/paragraphs/paragraph_kind.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

class Form;

struct Lengths {
    double space_before = 0.0;
    double space_after = 0.0;
    double line_spacing = 0.0;
    double first_indent = 0.0;
    double left_indent = 0.0;
    double right_indent = 0.0;

    Lengths& operator+=(const Lengths& other);
    // Every entry to three decimals, half to even.
    void round();
};

// From "v=", "V=", "X=", "<<=", "<=", ">=" revisers; "x=" adds to `char_spacing`.
Lengths get_length_revi(const std::vector<std::u32string>& length_revisers, double& char_spacing);

// Section spacing of the form, for section paragraphs only.
Lengths get_length_conf(ParagraphKind kind, int head_depth, int tail_depth, const Form& form);

struct KindDepths {
    ParagraphKind kind;
    int proper_depth;
    int tail_depth;
    long long article_counter; // the depth-2 section counter
};

// The kind's own indentation and the space around tables and images;
// `extra_lines` is the paragraph's "X=" total.
Lengths get_length_clas(const KindDepths& depths, int head_depth, double extra_lines,
                        std::u32string_view document_style);

// The three tables added and corrected for extra line spacing.
Lengths get_length_docx(const Lengths& revi, const Lengths& conf, const Lengths& clas);

} // namespace zelto::md2docx
