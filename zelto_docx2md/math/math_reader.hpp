#pragma once
// The reader of Word's formulas (m:oMath) among the runs of a paragraph: it
// collects the formula's lines into pieces and, at its end, gives the one
// character item "\[" formula "\]".

#include "zelto_docx2md/math/math_datum.hpp"
#include "zelto_docx2md/runs/chars_datum.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"
#include "zelto_docx2md/xml/xml_line.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelto::docx2md {

class MathReader : public RunLineTaker {
public:
    // Sizes in a formula are read relative to the document's font size.
    explicit MathReader(double font_size) : font_size_(font_size) {}

    // Consumes every line from <m:oMath> to </m:oMath>, appending the
    // formula's item at its end.
    bool take(const XmlLine& line, TrackedChange tracked, std::vector<CharsDatum>& items) override;

    // One line: the finished item when the line ends a formula.
    std::optional<CharsDatum> get_math_data(const XmlLine& line);
    bool in_formula() const { return pieces_.has_value(); }

private:
    MathDatum& current() { return pieces_->back(); }
    MathDatum& previous() { return (*pieces_)[pieces_->size() - 2]; }
    void start_piece() { pieces_->emplace_back(); }
    void add_style(std::u32string_view code);
    void open_structure(std::u32string_view code);
    void close_structure(std::u32string_view code);
    void append_command(std::u32string_view command);
    void append_text(std::u32string_view text);
    void close_delimiter();
    bool read_style(const XmlLine& line);
    void read_structure(const XmlLine& line);

    double font_size_;
    std::optional<std::vector<MathDatum>> pieces_;
    // The opening and closing characters of the open delimiters, innermost last.
    std::vector<std::pair<std::u32string, std::u32string>> delimiters_;
};

} // namespace zelto::docx2md
