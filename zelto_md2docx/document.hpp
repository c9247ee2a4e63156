#pragma once
// The document's paragraphs through the steps of one conversion.

#include "zelto_md2docx/input/md_line.hpp"
#include "zelto_md2docx/paragraphs/grouping.hpp"
#include "zelto_md2docx/paragraphs/neighbours.hpp"
#include "zelto_md2docx/paragraphs/paragraph_factory.hpp"
#include "zelto_md2docx/paragraphs/writer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zelto::md2docx {

// The raw paragraphs of the input and the paragraph objects made from them.
class Document {
public:
    // One line per text, numbered from 1.
    static std::vector<MdLine> get_md_lines(std::vector<std::u32string> lines, bool& comment_open);
    // The lines with folded sections put back after their headings; blocks
    // whose heading is missing stay at the end, the first of their lines warned.
    static std::vector<MdLine> unfold(std::vector<MdLine> lines);

    std::vector<RawParagraph> raw_paragraphs;
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
};

} // namespace zelto::md2docx
