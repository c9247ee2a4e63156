/*
 * Maps command names met in formulas to what they produce: characters from two tables, n-ary
 * signs, function script forms, styles and size scales. Names are compared exactly, so case
 * matters, and a miss comes back as an empty view or nullopt. formula_command_characters gathers
 * every character the two tables can produce.
 */
#include "zelto_md2docx/math/formula_commands.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace zelto::md2docx {

namespace {

using Entry = std::pair<std::u32string_view, std::u32string_view>;

// Capitals whose form matches a Latin letter map to that letter, e.g. "Alpha" to "A", just as
// "omicron" maps to "o"; "emptyset" and "varnothing" give the same character.
constexpr std::array symbols{
    Entry{U"alpha", U"\u03B1"},      Entry{U"beta", U"\u03B2"},        Entry{U"gamma", U"\u03B3"},
    Entry{U"delta", U"\u03B4"},      Entry{U"epsilon", U"\u03F5"},     Entry{U"zeta", U"\u03B6"},
    Entry{U"eta", U"\u03B7"},        Entry{U"theta", U"\u03B8"},       Entry{U"iota", U"\u03B9"},
    Entry{U"kappa", U"\u03BA"},      Entry{U"lambda", U"\u03BB"},      Entry{U"mu", U"\u03BC"},
    Entry{U"nu", U"\u03BD"},         Entry{U"xi", U"\u03BE"},          Entry{U"omicron", U"o"},
    Entry{U"pi", U"\u03C0"},         Entry{U"rho", U"\u03C1"},         Entry{U"sigma", U"\u03C3"},
    Entry{U"tau", U"\u03C4"},        Entry{U"upsilon", U"\u03C5"},     Entry{U"phi", U"\u03D5"},
    Entry{U"chi", U"\u03C7"},        Entry{U"psi", U"\u03C8"},         Entry{U"omega", U"\u03C9"},
    Entry{U"varepsilon", U"\u03B5"}, Entry{U"vartheta", U"\u03D1"},    Entry{U"varpi", U"\u03D6"},
    Entry{U"varrho", U"\u03F1"},     Entry{U"varsigma", U"\u03C2"},    Entry{U"varphi", U"\u03C6"},
    Entry{U"Alpha", U"A"},           Entry{U"Beta", U"B"},             Entry{U"Gamma", U"\u0393"},
    Entry{U"Delta", U"\u0394"},      Entry{U"Epsilon", U"E"},          Entry{U"Zeta", U"Z"},
    Entry{U"Eta", U"H"},             Entry{U"Theta", U"\u0398"},       Entry{U"Iota", U"I"},
    Entry{U"Kappa", U"K"},           Entry{U"Lambda", U"\u039B"},      Entry{U"Mu", U"M"},
    Entry{U"Nu", U"N"},              Entry{U"Xi", U"\u039E"},          Entry{U"Omicron", U"O"},
    Entry{U"Pi", U"\u03A0"},         Entry{U"Rho", U"P"},              Entry{U"Sigma", U"\u03A3"},
    Entry{U"Tau", U"T"},             Entry{U"Upsilon", U"\u03A5"},     Entry{U"Phi", U"\u03A6"},
    Entry{U"Chi", U"X"},             Entry{U"Psi", U"\u03A8"},         Entry{U"Omega", U"\u03A9"},
    Entry{U"partial", U"\u2202"},    Entry{U"pm", U"\u00B1"},          Entry{U"mp", U"\u2213"},
    Entry{U"times", U"\u00D7"},      Entry{U"div", U"\u00F7"},         Entry{U"cdot", U"\u22C5"},
    Entry{U"equiv", U"\u2261"},      Entry{U"neq", U"\u2260"},         Entry{U"fallingdotseq", U"\u2252"},
    Entry{U"geqq", U"\u2267"},       Entry{U"leqq", U"\u2266"},        Entry{U"gg", U"\u226B"},
    Entry{U"ll", U"\u226A"},         Entry{U"in", U"\u2208"},          Entry{U"ni", U"\u220B"},
    Entry{U"notin", U"\u2209"},      Entry{U"notni", U"\u220C"},       Entry{U"subset", U"\u2282"},
    Entry{U"supset", U"\u2283"},     Entry{U"subseteq", U"\u2286"},    Entry{U"supseteq", U"\u2287"},
    Entry{U"nsubseteq", U"\u2288"},  Entry{U"nsupseteq", U"\u2289"},   Entry{U"subsetneq", U"\u228A"},
    Entry{U"supsetneq", U"\u228B"},  Entry{U"cap", U"\u2229"},         Entry{U"cup", U"\u222A"},
    Entry{U"emptyset", U"\u2205"},   Entry{U"varnothing", U"\u2205"},  Entry{U"forall", U"\u2200"},
    Entry{U"exists", U"\u2203"},     Entry{U"therefore", U"\u2234"},   Entry{U"because", U"\u2235"},
    Entry{U"to", U"\u2192"},         Entry{U"infty", U"\u221E"},
};

// Keyed by one letter; only these five letters have an entry, and any other gives an empty view.
constexpr std::array double_struck{
    Entry{U"N", U"\u2115"}, Entry{U"Z", U"\u2124"},     Entry{U"R", U"\u211D"},
    Entry{U"C", U"\u2102"}, Entry{U"K", U"\U0001D542"},
};

template <std::size_t N>
std::u32string_view look_up(const std::array<Entry, N>& table, std::u32string_view name)
{
    // Linear search where the first match wins; an empty result is how callers see an unknown
    // name.
    auto found = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.first == name; });
    return found == table.end() ? std::u32string_view{} : found->second;
}

} // namespace

std::u32string_view formula_symbol(std::u32string_view name)
{
    return look_up(symbols, name);
}

std::u32string_view double_struck_symbol(std::u32string_view letter)
{
    return look_up(double_struck, letter);
}

std::u32string formula_command_characters()
{
    // Starts from a fixed two-character prefix, then adds each table's symbols in order.
    // Duplicates are kept, so the shared empty-set character appears twice.
    std::u32string characters = U"\u20D7 ";
    for (const auto& table : {std::span<const Entry>(symbols), std::span<const Entry>(double_struck)})
        for (const auto& [name, symbol] : table)
            characters += symbol;
    return characters;
}

std::optional<NaryCommand> nary_command(std::u32string_view name)
{
    // Only sum and prod set the flag; the plain integral has empty operator text, which
    // FormulaKind::nary reads as the integral.
    if (name == U"sum")
        return NaryCommand{U"\u2211", true};
    if (name == U"prod")
        return NaryCommand{U"\u220F", true};
    if (name == U"int")
        return NaryCommand{U"", false};
    if (name == U"iint")
        return NaryCommand{U"\u222C", false};
    if (name == U"iiint")
        return NaryCommand{U"\u222D", false};
    if (name == U"oint")
        return NaryCommand{U"\u222E", false};
    return std::nullopt;
}

std::optional<FunctionScript> function_command(std::u32string_view name)
{
    if (name == U"sin" || name == U"cos" || name == U"tan")
        return FunctionScript::superscript;
    if (name == U"log")
        return FunctionScript::subscript;
    if (name == U"lim")
        return FunctionScript::limit;
    // "exp" is a function that takes no script and returns FunctionScript::none, unlike nullopt,
    // which is the answer for a name that is no function.
    if (name == U"exp")
        return FunctionScript::none;
    return std::nullopt;
}

std::optional<FormulaStyle> style_command(std::u32string_view name)
{
    // Seven names map to styles; FormulaStyle::size and width have no name here, and sizes come
    // from size_command.
    if (name == U"mathrm")
        return FormulaStyle::upright;
    if (name == U"mathbf")
        return FormulaStyle::bold;
    if (name == U"sout")
        return FormulaStyle::strike;
    if (name == U"boxed")
        return FormulaStyle::frame;
    if (name == U"underline")
        return FormulaStyle::underline;
    if (name == U"textcolor")
        return FormulaStyle::color;
    if (name == U"colorbox")
        return FormulaStyle::highlight;
    return std::nullopt;
}

std::optional<double> size_command(std::u32string_view name)
{
    // Scales step by 0.2 from 0.2 to 2.0, with normalsize at 1.0; "large", "Large" and "LARGE"
    // give 1.2, 1.4 and 1.6.
    static constexpr std::pair<std::u32string_view, double> sizes[] = {
        {U"tiny", 0.2},   {U"scriptsize", 0.4}, {U"footnotesize", 0.6}, {U"small", 0.8}, {U"normalsize", 1.0},
        {U"large", 1.2},  {U"Large", 1.4},      {U"LARGE", 1.6},        {U"huge", 1.8},  {U"Huge", 2.0},
    };
    for (const auto& [command, scale] : sizes)
        if (command == name)
            return scale;
    return std::nullopt;
}

bool is_silent_command(std::u32string_view name)
{
    // True for exactly six names, compared with case; "BIG" or "middle" give false.
    return name == U"big" || name == U"Big" || name == U"bigg" || name == U"Bigg" || name == U"left" ||
           name == U"right";
}

} // namespace zelto::md2docx
