#pragma once
// What the inline writer needs to know about the paragraph it writes and the
// conversion it belongs to.

#include <filesystem>
#include <span>

namespace zelto::md2docx {

class FootnoteNumbers;
class Form;
class MdLine;

// Indents of the paragraph, in characters of the form's font size.
struct ParagraphIndents {
    double first_line = 0.0;
    double left = 0.0;
    double right = 0.0;
};

struct InlineContext {
    const Form& form;
    FootnoteNumbers& footnote_numbers;
    // The paragraph's lines; warnings about its text are stored on them.
    std::span<MdLine> lines;
    ParagraphIndents indents;
    // Where relative picture paths are looked up after the working directory.
    std::filesystem::path md_folder = {};
};

enum class InlineMode { normal, footer };

} // namespace zelto::md2docx
