#include "zelto_md2docx/math/formula_writer.hpp"

#include "common/ooxml/properties_xml.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

class FormulaWriter {
public:
    FormulaWriter(CharsState state, const Form& form) : state_(std::move(state)), form_(form)
    {
        state_.is_italic = true;
    }

    void write_list(ooxml::Element& parent, const FormulaList& list);

private:
    void write_node(ooxml::Element& parent, const FormulaNode& node);
    void write_run(ooxml::Element& parent, std::u32string_view text, bool is_name = false);
    // The object's properties element ("m:fPr" ...) with its control
    // properties last, after what `fill` adds.
    template <typename Fill>
    ooxml::Element& add_object(ooxml::Element& parent, const std::string& name, Fill fill);
    ooxml::Element& add_object(ooxml::Element& parent, const std::string& name)
    {
        return add_object(parent, name, [](ooxml::Element&) {});
    }
    void write_argument(ooxml::Element& object, const char* name, const FormulaList& list);
    void write_style(ooxml::Element& parent, const FormulaNode& node);
    void write_scripts(ooxml::Element& parent, const FormulaNode& node);
    void write_function(ooxml::Element& parent, const FormulaNode& node);
    void write_matrix(ooxml::Element& parent, const FormulaNode& node);
    std::unique_ptr<ooxml::Element> word_properties() const;

    CharsState state_;
    const Form& form_;
    bool line_break_ = false; // the next run starts a new line
};

ooxml::Element& add_value(ooxml::Element& parent, const char* name, std::u32string_view value)
{
    return parent.append_child(name).set_attribute("m:val", value);
}

std::unique_ptr<ooxml::Element> FormulaWriter::word_properties() const
{
    // Of the character state only what Word math takes from the word
    // processor: no fonts, and italic and bold are the math style's.
    ooxml::RunProperties properties = decorate_chars(state_, form_);
    properties.fonts = {};
    properties.italic.reset();
    properties.bold.reset();
    properties.spacing.reset();
    properties.vertical = ooxml::VerticalPosition::baseline;
    return ooxml::make_run_properties(properties);
}

template <typename Fill>
ooxml::Element& FormulaWriter::add_object(ooxml::Element& parent, const std::string& name, Fill fill)
{
    ooxml::Element& object = parent.append_child(name);
    ooxml::Element& properties = object.append_child(name + "Pr");
    fill(properties);
    ooxml::Element& control = properties.append_child("m:ctrlPr");
    if (auto word = word_properties())
        control.append_child(std::move(word));
    return object;
}

void FormulaWriter::write_argument(ooxml::Element& object, const char* name, const FormulaList& list)
{
    write_list(object.append_child(name), list);
}

void FormulaWriter::write_run(ooxml::Element& parent, std::u32string_view text, bool is_name)
{
    if (text.empty())
        return;
    ooxml::Element* holder = &parent;
    // Word wraps a changed math run whole, from outside.
    if (state_.track_changes != TrackChange::none)
        holder = &parent.append_child(state_.track_changes == TrackChange::deletion ? "w:del" : "w:ins");
    ooxml::Element& run = holder->append_child("m:r");

    // Function names are upright, as Word sets them.
    const bool italic = state_.is_italic && !is_name;
    const char32_t* style = italic && state_.is_bold ? U"bi" : state_.is_bold ? U"b" : !italic ? U"p" : nullptr;
    if (style || line_break_) {
        ooxml::Element& math_properties = run.append_child("m:rPr");
        if (style)
            add_value(math_properties, "m:sty", style);
        if (line_break_)
            math_properties.append_child("m:brk").set_attribute("m:alnAt", 1);
    }
    line_break_ = false;
    if (!is_name)
        if (auto word = word_properties())
            run.append_child(std::move(word));
    ooxml::Element& t = run.append_child("m:t");
    if (text.find(U' ') != std::u32string_view::npos)
        t.set_attribute("xml:space", U"preserve");
    t.append_text(text);
}

void FormulaWriter::write_list(ooxml::Element& parent, const FormulaList& list)
{
    for (const auto& node : list)
        write_node(parent, node);
}

void FormulaWriter::write_node(ooxml::Element& parent, const FormulaNode& node)
{
    switch (node.kind) {
    case FormulaKind::text:
        write_run(parent, node.text);
        break;
    case FormulaKind::group:
        write_list(parent, node.parts[0]);
        break;
    case FormulaKind::scripts:
        write_scripts(parent, node);
        break;
    case FormulaKind::pre_scripts: {
        ooxml::Element& object = add_object(parent, "m:sPre");
        write_argument(object, "m:sub", node.parts[0]);
        write_argument(object, "m:sup", node.parts[1]);
        write_argument(object, "m:e", node.parts[2]);
        break;
    }
    case FormulaKind::fraction: {
        ooxml::Element& object = add_object(parent, "m:f");
        write_argument(object, "m:num", node.parts[0]);
        write_argument(object, "m:den", node.parts[1]);
        break;
    }
    case FormulaKind::binomial: {
        ooxml::Element& delimiter = add_object(parent, "m:d", [](ooxml::Element& properties) {
            add_value(properties, "m:begChr", U"(");
            add_value(properties, "m:endChr", U")");
        });
        ooxml::Element& fraction = add_object(delimiter.append_child("m:e"), "m:f", [](ooxml::Element& properties) {
            add_value(properties, "m:type", U"noBar");
        });
        write_argument(fraction, "m:num", node.parts[0]);
        write_argument(fraction, "m:den", node.parts[1]);
        break;
    }
    case FormulaKind::radical: {
        ooxml::Element& object = add_object(parent, "m:rad", [&](ooxml::Element& properties) {
            if (!node.has_lower)
                add_value(properties, "m:degHide", U"1");
        });
        write_argument(object, "m:deg", node.parts[0]);
        write_argument(object, "m:e", node.parts[1]);
        break;
    }
    case FormulaKind::nary: {
        ooxml::Element& object = add_object(parent, "m:nary", [&](ooxml::Element& properties) {
            if (!node.text.empty())
                add_value(properties, "m:chr", node.text);
            add_value(properties, "m:limLoc", node.limits_under ? U"undOvr" : U"subSup");
            if (!node.has_lower)
                add_value(properties, "m:subHide", U"1");
            if (!node.has_upper)
                add_value(properties, "m:supHide", U"1");
        });
        write_argument(object, "m:sub", node.parts[0]);
        write_argument(object, "m:sup", node.parts[1]);
        write_argument(object, "m:e", node.parts[2]);
        break;
    }
    case FormulaKind::function:
        write_function(parent, node);
        break;
    case FormulaKind::accent: {
        ooxml::Element& object = add_object(parent, "m:acc", [&](ooxml::Element& properties) {
            add_value(properties, "m:chr", node.text);
        });
        write_argument(object, "m:e", node.parts[0]);
        break;
    }
    case FormulaKind::delimiter: {
        ooxml::Element& object = add_object(parent, "m:d", [&](ooxml::Element& properties) {
            add_value(properties, "m:begChr", node.text);
            add_value(properties, "m:endChr", node.closing);
        });
        write_argument(object, "m:e", node.parts[0]);
        break;
    }
    case FormulaKind::matrix:
        write_matrix(parent, node);
        break;
    case FormulaKind::line_break:
        line_break_ = true;
        write_list(parent, node.parts[0]);
        break;
    case FormulaKind::style:
        write_style(parent, node);
        break;
    case FormulaKind::change:
        state_.track_changes = node.change;
        break;
    }
}

void FormulaWriter::write_scripts(ooxml::Element& parent, const FormulaNode& node)
{
    const std::string name = node.has_lower && node.has_upper ? "m:sSubSup" : node.has_lower ? "m:sSub" : "m:sSup";
    ooxml::Element& object = add_object(parent, name);
    write_argument(object, "m:e", node.parts[0]);
    if (node.has_lower)
        write_argument(object, "m:sub", node.parts[1]);
    if (node.has_upper)
        write_argument(object, "m:sup", node.parts[2]);
}

void FormulaWriter::write_function(ooxml::Element& parent, const FormulaNode& node)
{
    ooxml::Element& function = add_object(parent, "m:func");
    ooxml::Element& name = function.append_child("m:fName");
    switch (node.function_script) {
    case FunctionScript::none:
        write_run(name, node.text, true);
        break;
    case FunctionScript::superscript: {
        ooxml::Element& object = add_object(name, "m:sSup");
        write_run(object.append_child("m:e"), node.text, true);
        write_argument(object, "m:sup", node.parts[0]);
        break;
    }
    case FunctionScript::subscript: {
        ooxml::Element& object = add_object(name, "m:sSub");
        write_run(object.append_child("m:e"), node.text, true);
        write_argument(object, "m:sub", node.parts[0]);
        break;
    }
    case FunctionScript::limit: {
        ooxml::Element& object = add_object(name, "m:limLow");
        write_run(object.append_child("m:e"), node.text, true);
        write_argument(object, "m:lim", node.parts[0]);
        break;
    }
    }
    write_argument(function, "m:e", node.parts[1]);
}

void FormulaWriter::write_matrix(ooxml::Element& parent, const FormulaNode& node)
{
    ooxml::Element& delimiter = add_object(parent, "m:d", [&](ooxml::Element& properties) {
        add_value(properties, "m:begChr", node.text);
        add_value(properties, "m:endChr", node.closing);
    });
    std::size_t columns = 1;
    for (const auto& row : node.rows)
        columns = std::max(columns, row.size());
    ooxml::Element& matrix = add_object(delimiter.append_child("m:e"), "m:m", [&](ooxml::Element& properties) {
        ooxml::Element& column = properties.append_child("m:mcs").append_child("m:mc").append_child("m:mcPr");
        column.append_child("m:count").set_attribute("m:val", static_cast<std::int64_t>(columns));
        add_value(column, "m:mcJc", U"center");
    });
    for (const auto& row : node.rows) {
        ooxml::Element& word_row = matrix.append_child("m:mr");
        // Word keeps matrices rectangular.
        for (std::size_t i = 0; i < columns; ++i)
            write_list(word_row.append_child("m:e"), i < row.size() ? row[i] : FormulaList{});
    }
}

void FormulaWriter::write_style(ooxml::Element& parent, const FormulaNode& node)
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
    case FormulaStyle::size: state_.font_scale = node.value; break;
    case FormulaStyle::width: state_.font_width = node.value; break;
    }
    write_list(parent, node.parts[0]);
    // Tracked changes run through decorations in the order they are written.
    const TrackChange change = state_.track_changes;
    state_ = outer;
    state_.track_changes = change;
}

} // namespace

void write_formula(ooxml::Element& math, const FormulaList& formula, CharsState state, const Form& form)
{
    FormulaWriter(std::move(state), form).write_list(math, formula);
}

} // namespace zelto::md2docx
