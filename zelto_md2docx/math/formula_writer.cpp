/*
 * Turns a parsed formula tree into Office Math XML inside one m:oMath element. FormulaWriter walks
 * the nodes depth first and appends markup to a string buffer, which it hands to the element as
 * raw XML when it flushes. Only a run under a tracked change becomes a child element (w:ins or
 * w:del), so the buffer is flushed before each such run to keep document order. Each object opens
 * with its properties element, whose control properties carry the current word-processing run
 * properties, and the caller writes the literal end tag. Style and change nodes alter the shared
 * character state that every later run reads.
 */
#include "zelto_md2docx/math/formula_writer.hpp"

#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/xml_writer.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace zelto::md2docx {

namespace {

// Writes the objects as XML text: as a tree of elements a long formula took
// some kilobytes per term. Only a tracked run is an element of its own (it
// gets its number and author when the part is written); the text before and
// after it stands in the formula as written XML.
class FormulaWriter {
public:
    // Math runs start italic, so a run needs an m:sty only when it is bold or upright.
    FormulaWriter(ooxml::Element& math, CharsState state, const Form& form)
        : math_(math), state_(std::move(state)), form_(form)
    {
        state_.is_italic = true;
    }

    void write(const FormulaList& formula)
    {
        // The final flush moves whatever is still buffered after the last tracked run into the
        // element; without it the end of the formula would be lost.
        write_list(formula);
        flush();
    }

private:
    // Where an element opened, to close it empty ("<m:e/>") when nothing
    // was written inside it.
    struct Opened {
        // Offset in out_ just past the '>' of the opening tag.
        std::size_t end_of_tag;
        // The flush count at opening: a flush empties out_, so the offset means something only if
        // no flush has happened since.
        std::size_t flushes;
    };

    // An empty buffer does not count as a flush, so an element opened before it can still collapse
    // to a self-closing tag.
    void flush()
    {
        if (!out_.empty()) {
            math_.append_raw_xml(out_);
            out_.clear();
            ++flushes_;
        }
    }
    Opened open(std::string_view name)
    {
        out_ += '<';
        out_ += name;
        out_ += '>';
        return {out_.size(), flushes_};
    }
    // Collapses only when the buffer still ends right after the opening tag: "<m:e>" becomes
    // "<m:e/>" by turning the '>' into '/' and adding '>'. In every other case the end tag is
    // appended.
    void close(std::string_view name, Opened opened)
    {
        if (opened.flushes == flushes_ && out_.size() == opened.end_of_tag) {
            out_.back() = '/';
            out_ += '>';
            return;
        }
        out_ += "</";
        out_ += name;
        out_ += '>';
    }
    // Writes a one-attribute property such as <m:begChr m:val="("/>, escaping the value as XML
    // text.
    void value(std::string_view name, std::u32string_view value)
    {
        out_ += '<';
        out_ += name;
        ooxml::append_attribute(out_, "m:val", ooxml::xml_text(value));
        out_ += "/>";
    }

    void write_list(const FormulaList& list);
    void write_node(const FormulaNode& node);
    void write_run(std::u32string_view text, bool is_name = false);
    // The object's properties element ("m:fPr" ...) with its control
    // properties last, after what `fill` adds; the object is left open.
    template <typename Fill>
    void open_object(const std::string& name, Fill fill);
    void open_object(const std::string& name)
    {
        open_object(name, [] {});
    }
    void write_argument(const char* name, const FormulaList& list);
    void write_style(const FormulaNode& node);
    void write_scripts(const FormulaNode& node);
    void write_function(const FormulaNode& node);
    void write_matrix(const FormulaNode& node);
    const std::string& word_properties();

    ooxml::Element& math_;
    CharsState state_;
    const Form& form_;
    std::string out_;
    std::size_t flushes_ = 0;
    bool line_break_ = false; // the next run starts a new line
    // The word-processing properties last written, and their XML.
    ooxml::RunProperties properties_;
    bool properties_made_ = false;
    std::string properties_xml_;
};

// Rebuilds the XML only when the derived properties differ from the cached ones in the compared
// fields, so many runs with one decoration cost one serialisation. The reference points to the
// cache, whose content changes at the next call that finds different properties, so callers append
// it at once.
const std::string& FormulaWriter::word_properties()
{
    // Of the character state only what Word math takes from the word
    // processor: no fonts, and italic and bold are the math style's.
    ooxml::RunProperties properties = decorate_chars(state_, form_);
    properties.fonts = {};
    properties.italic.reset();
    properties.bold.reset();
    properties.spacing.reset();
    // Raising and lowering belong to the math objects, so every run sits on the baseline.
    properties.vertical = ooxml::VerticalPosition::baseline;
    // Runs one after the other mostly share their properties: written once.
    const auto same = [](const ooxml::RunProperties& a, const ooxml::RunProperties& b) {
        return a.size == b.size && a.width == b.width && a.strike == b.strike && a.border.has_value() == b.border.has_value() &&
               a.underline == b.underline && a.color == b.color && a.highlight == b.highlight;
    };
    if (!properties_made_ || !same(properties, properties_)) {
        properties_ = std::move(properties);
        properties_made_ = true;
        properties_xml_.clear();
        // When make_run_properties gives nothing, the cached XML stays empty and runs carry no
        // properties element.
        if (auto element = ooxml::make_run_properties(properties_))
            ooxml::write_element(properties_xml_, *element);
    }
    return properties_xml_;
}

// For "m:f" this writes <m:f><m:fPr>, then what fill adds, then <m:ctrlPr> with the current run
// properties (<m:ctrlPr/> when they are empty), then </m:fPr>. The properties element cannot
// collapse, because m:ctrlPr is always written inside it.
template <typename Fill>
void FormulaWriter::open_object(const std::string& name, Fill fill)
{
    open(name);
    const std::string properties = name + "Pr";
    const Opened opened = open(properties);
    fill();
    const Opened control = open("m:ctrlPr");
    out_ += word_properties();
    close("m:ctrlPr", control);
    close(properties, opened);
}

// An argument with no content, such as an empty subscript, closes as <m:sub/>.
void FormulaWriter::write_argument(const char* name, const FormulaList& list)
{
    const Opened opened = open(name);
    write_list(list);
    close(name, opened);
}

void FormulaWriter::write_run(std::u32string_view text, bool is_name)
{
    // Empty text writes nothing and leaves a pending line break to the next run that has text.
    if (text.empty())
        return;
    // Word wraps a changed math run whole, from outside: it is an element of
    // its own, after what is written so far.
    const bool tracked = state_.track_changes != TrackChange::none;
    // Flushing first puts the text written before the change ahead of the w:ins or w:del element.
    if (tracked)
        flush();
    std::string tracked_run;
    std::string& run = tracked ? tracked_run : out_;
    run += "<m:r>";
    // Function names are upright, as Word sets them.
    const bool italic = state_.is_italic && !is_name;
    // Bold italic gives "bi", bold upright "b" and plain upright "p"; italic without bold is the
    // math default and needs no m:sty.
    const char* style = italic && state_.is_bold ? "bi" : state_.is_bold ? "b" : !italic ? "p" : nullptr;
    if (style || line_break_) {
        run += "<m:rPr>";
        if (style) {
            run += "<m:sty m:val=\"";
            run += style;
            run += "\"/>";
        }
        // The break belongs to the first run after a line_break node; clearing the flag below
        // limits it to that one run.
        if (line_break_)
            run += "<m:brk m:alnAt=\"1\"/>";
        run += "</m:rPr>";
    }
    line_break_ = false;
    // Function names get no word-processing properties, so decorations around them do not reach
    // them.
    if (!is_name)
        run += word_properties();
    // xml:space="preserve" keeps spaces that XML readers would otherwise trim or collapse.
    run += text.find(U' ') != std::u32string_view::npos ? "<m:t xml:space=\"preserve\">" : "<m:t>";
    ooxml::append_escaped(run, ooxml::xml_text(text), false);
    run += "</m:t></m:r>";
    if (tracked)
        math_.append_child(state_.track_changes == TrackChange::deletion ? "w:del" : "w:ins").append_raw_xml(run);
}

void FormulaWriter::write_list(const FormulaList& list)
{
    for (const auto& node : list)
        write_node(node);
}

void FormulaWriter::write_node(const FormulaNode& node)
{
    // parts holds the node's arguments in the order each case reads them, so for a fraction
    // parts[0] is the numerator and parts[1] the denominator.
    switch (node.kind) {
    case FormulaKind::text:
        write_run(node.text);
        break;
    case FormulaKind::group:
        // A group adds no object: its content joins the surrounding list.
        write_list(node.parts[0]);
        break;
    case FormulaKind::scripts:
        write_scripts(node);
        break;
    case FormulaKind::pre_scripts:
        open_object("m:sPre");
        write_argument("m:sub", node.parts[0]);
        write_argument("m:sup", node.parts[1]);
        write_argument("m:e", node.parts[2]);
        out_ += "</m:sPre>";
        break;
    case FormulaKind::fraction:
        open_object("m:f");
        write_argument("m:num", node.parts[0]);
        write_argument("m:den", node.parts[1]);
        out_ += "</m:f>";
        break;
    // A binomial is a noBar fraction inside a parenthesis delimiter, so m:d, m:e and m:f are
    // nested and all three are closed together at the end.
    case FormulaKind::binomial: {
        open_object("m:d", [&] {
            value("m:begChr", U"(");
            value("m:endChr", U")");
        });
        out_ += "<m:e>";
        open_object("m:f", [&] { value("m:type", U"noBar"); });
        write_argument("m:num", node.parts[0]);
        write_argument("m:den", node.parts[1]);
        out_ += "</m:f></m:e></m:d>";
        break;
    }
    case FormulaKind::radical:
        open_object("m:rad", [&] {
            // Without a lower part the degree is hidden; its m:deg is still written, as <m:deg/>
            // when parts[0] is empty.
            if (!node.has_lower)
                value("m:degHide", U"1");
        });
        write_argument("m:deg", node.parts[0]);
        write_argument("m:e", node.parts[1]);
        out_ += "</m:rad>";
        break;
    case FormulaKind::nary:
        open_object("m:nary", [&] {
            // Empty text leaves m:chr out, so the object takes the format's default operator
            // character.
            if (!node.text.empty())
                value("m:chr", node.text);
            // limits_under puts the limits below and above (undOvr); otherwise they sit as a
            // subscript and a superscript.
            value("m:limLoc", node.limits_under ? U"undOvr" : U"subSup");
            if (!node.has_lower)
                value("m:subHide", U"1");
            if (!node.has_upper)
                value("m:supHide", U"1");
        });
        write_argument("m:sub", node.parts[0]);
        write_argument("m:sup", node.parts[1]);
        write_argument("m:e", node.parts[2]);
        out_ += "</m:nary>";
        break;
    case FormulaKind::function:
        write_function(node);
        break;
    case FormulaKind::accent:
        open_object("m:acc", [&] { value("m:chr", node.text); });
        write_argument("m:e", node.parts[0]);
        out_ += "</m:acc>";
        break;
    case FormulaKind::delimiter:
        open_object("m:d", [&] {
            value("m:begChr", node.text);
            value("m:endChr", node.closing);
        });
        write_argument("m:e", node.parts[0]);
        out_ += "</m:d>";
        break;
    case FormulaKind::matrix:
        write_matrix(node);
        break;
    case FormulaKind::line_break:
        // The flag marks the next run written with a break, which is normally the first run of
        // parts[0].
        line_break_ = true;
        write_list(node.parts[0]);
        break;
    case FormulaKind::style:
        write_style(node);
        break;
    case FormulaKind::change:
        // Only the state changes here. Every later run in document order reads this value,
        // including runs after an enclosing style node.
        state_.track_changes = node.change;
        break;
    }
}

void FormulaWriter::write_scripts(const FormulaNode& node)
{
    // Both scripts give sSubSup and only the lower one gives sSub; every other case gives sSup.
    // parts[1] is always the subscript and parts[2] the superscript, whichever of them is written.
    const std::string name = node.has_lower && node.has_upper ? "m:sSubSup" : node.has_lower ? "m:sSub" : "m:sSup";
    open_object(name);
    write_argument("m:e", node.parts[0]);
    if (node.has_lower)
        write_argument("m:sub", node.parts[1]);
    if (node.has_upper)
        write_argument("m:sup", node.parts[2]);
    out_ += "</" + name + ">";
}

void FormulaWriter::write_function(const FormulaNode& node)
{
    // The name goes into m:fName as an upright run without word properties. With a script, the
    // name is the base of an sSup, sSub or limLow whose script is parts[0]; parts[1] is the
    // function's argument, as in "sin" with superscript 2 applied to x.
    open_object("m:func");
    out_ += "<m:fName>";
    if (node.function_script == FunctionScript::none) {
        write_run(node.text, true);
    } else {
        // The name with its script: "sin" and 2, "log" and 2, "lim" and n→∞.
        const auto [object, script] =
            node.function_script == FunctionScript::superscript ? std::pair{"m:sSup", "m:sup"}
            : node.function_script == FunctionScript::subscript ? std::pair{"m:sSub", "m:sub"}
                                                                : std::pair{"m:limLow", "m:lim"};
        open_object(object);
        out_ += "<m:e>";
        write_run(node.text, true);
        out_ += "</m:e>";
        write_argument(script, node.parts[0]);
        out_ += "</";
        out_ += object;
        out_ += '>';
    }
    out_ += "</m:fName>";
    write_argument("m:e", node.parts[1]);
    out_ += "</m:func>";
}

void FormulaWriter::write_matrix(const FormulaNode& node)
{
    open_object("m:d", [&] {
        value("m:begChr", node.text);
        value("m:endChr", node.closing);
    });
    // Rows of 2, 3 and 1 cells give columns = 3, and the short rows are padded with empty cells
    // written as <m:e/>. Since columns starts at 1, a matrix with no rows, or with only empty
    // rows, still declares one column.
    std::size_t columns = 1;
    for (const auto& row : node.rows)
        columns = std::max(columns, row.size());
    out_ += "<m:e>";
    open_object("m:m", [&] {
        out_ += "<m:mcs><m:mc><m:mcPr><m:count m:val=\"" + std::to_string(columns) + "\"/>";
        value("m:mcJc", U"center");
        out_ += "</m:mcPr></m:mc></m:mcs>";
    });
    // A shared empty list for padding cells; writing it adds nothing between the cell tags.
    static const FormulaList empty_cell;
    for (const auto& row : node.rows) {
        const Opened opened = open("m:mr");
        // Word keeps matrices rectangular.
        for (std::size_t i = 0; i < columns; ++i)
            write_argument("m:e", i < row.size() ? row[i] : empty_cell);
        close("m:mr", opened);
    }
    out_ += "</m:m></m:e></m:d>";
}

void FormulaWriter::write_style(const FormulaNode& node)
{
    // The decoration holds for its argument; what surrounds the formula
    // (a bold or small paragraph) holds again after it.
    const CharsState outer = state_;
    switch (node.style) {
    case FormulaStyle::upright: state_.is_italic = false; break;
    case FormulaStyle::bold: state_.is_bold = true; break;
    case FormulaStyle::strike: state_.has_strike = true; break;
    case FormulaStyle::frame: state_.has_frame = true; break;
    case FormulaStyle::underline: state_.underline = U"single"; break;
    // "\textcolor{}{x}" names no colour (unlike "^^", which is white).
    case FormulaStyle::color: state_.font_color = node.text.empty() ? U"" : dialect::font_color_of(node.text); break;
    case FormulaStyle::highlight: state_.highlight_color = dialect::highlight_of(node.text); break;
    // Size and width replace any outer value with node.value; they are not multiplied by it.
    case FormulaStyle::size: state_.font_scale = node.value; break;
    case FormulaStyle::width: state_.font_width = node.value; break;
    }
    write_list(node.parts[0]);
    // Tracked changes run through decorations in the order they are written.
    const TrackChange change = state_.track_changes;
    state_ = outer;
    state_.track_changes = change;
}

} // namespace

void write_formula(ooxml::Element& math, const FormulaList& formula, CharsState state, const Form& form)
{
    // A new writer for each formula, so its buffer, flush count and property cache start empty
    // every time.
    FormulaWriter(math, std::move(state), form).write(formula);
}

} // namespace zelto::md2docx
