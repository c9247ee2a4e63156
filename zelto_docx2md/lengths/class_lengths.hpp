#pragma once
// The lengths md2docx gives a paragraph by itself: those of its kind and
// depth, and the spaces the configuration header puts around headings.

#include "zelto_docx2md/lengths/lengths.hpp"
#include "zelto_docx2md/paragraphs/paragraph_class.hpp"

namespace zelto::docx2md {

class Form;

struct ParagraphDepths {
    int head = 0;
    int tail = 0;
    int proper = 0;
};

// `under_article`: an article was met before the paragraph.
Lengths get_length_clas(ParagraphClass paragraph_class, const ParagraphDepths& depths, bool under_article,
                        const Form& frm);

Lengths get_length_conf(ParagraphClass paragraph_class, const ParagraphDepths& depths, const Form& frm);

} // namespace zelto::docx2md
