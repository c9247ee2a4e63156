#pragma once
// The runs of one block (a paragraph, a table cell, a header or footer part)
// read into character items with their decorations.

#include "zelto_docx2md/runs/chars_datum.hpp"
#include "zelto_docx2md/runs/part_text.hpp"
#include "zelto_docx2md/xml/xml_line.hpp"

#include <map>
#include <string>
#include <vector>

namespace zelto::docx2md {

class AutoNumberingStyles;
class Form;

enum class TrackedChange { none, deleted, inserted };

// A reader that takes over some lines of the run sequence: formulas and
// pictures. It consumes a line by returning true and appends an item when it
// completes one.
class RunLineTaker {
public:
    virtual ~RunLineTaker() = default;
    virtual bool take(const XmlLine& line, TrackedChange tracked, std::vector<CharsDatum>& items) = 0;
};

// What the reader consults; the tables are absent for the header and footer
// parts, which are read before them.
struct RunReaderTables {
    const Form& frm;
    AutoNumberingStyles* auto_numbering_styles = nullptr;
    const std::map<std::string, std::u32string, std::less<>>* footnotes = nullptr;
    RunLineTaker* math = nullptr;
    RunLineTaker* pictures = nullptr;
};

struct RunsRead {
    std::vector<CharsDatum> chars_data;
    // The footnotes referenced in the block, id to text.
    std::map<std::string, std::u32string, std::less<>> footnotes;
};

RunsRead get_chars_data(XmlSpan lines, RunVariant variant, const RunReaderTables& tables);

} // namespace zelto::docx2md
