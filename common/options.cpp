/*
 * Parses command-line arguments against registered flags, valued options, version switches and
 * positionals, and builds the usage line and help text. The add_ methods append to options_ and
 * positionals_ in call order. parse walks the arguments once. It looks long names up with
 * find_long and short letters with find_short, checks values with check_value, and stores results
 * in ParsedArguments under each option's dest or each positional's name. Usage and help are built
 * from the same lists, so both follow registration order, and every usage error prints the usage
 * first.
 */
#include "common/options.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"

#include <iostream>
#include <sstream>

namespace zelto::common {

namespace {

// The usage line is wrapped at this column.
constexpr size_t help_width = 78;
// The column at which each help text starts in an entry.
constexpr size_t help_position = 24;
const char* const help_text = "ヘルプメッセージを表示します";

// An argument such as "-5", "-.5" or "-1.5" counts as a value, not as a cluster of short switches,
// so negative numbers can be given as positionals. Text that is not valid UTF-8 is never taken for
// a number here.
bool looks_like_negative_number(const std::string& arg)
{
    static const Regex number(U"-[0-9]+|-[0-9]*\\.[0-9]+");
    auto text = decode_utf8(arg);
    return text && number.full_match(*text);
}

std::string join(const std::vector<std::string>& items, const std::string& separator)
{
    std::string out;
    // No separator goes before the first item; an empty list gives an empty string.
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? separator : "") + items[i];
    return out;
}

// Places the parts after `head`, wrapping to new lines indented under the first part.
std::string wrap_usage(const std::string& head, const std::vector<std::vector<std::string>>& groups)
{
    std::vector<std::string> all;
    for (const auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    // When everything fits in help_width columns on one line, it is returned unwrapped.
    std::string one_line = head + join(all, " ");
    if (one_line.size() <= help_width)
        return one_line + "\n";

    std::string indent(head.size(), ' ');
    std::string out = head;
    size_t column = head.size();
    bool line_empty = true;
    for (const auto& group : groups) {
        for (const std::string& part : group) {
            // A part moves to a new line only when the line already holds one, so a part wider
            // than the limit still gets a line of its own. The "+ 1" counts the blank before it.
            // Example: at column 70, a five-character "[--x]" needs 70 + 1 + 5 = 76 ≤ 78 and stays
            // on the line.
            if (!line_empty && column + 1 + part.size() > help_width) {
                out += "\n" + indent;
                column = indent.size();
                line_empty = true;
            }
            if (!line_empty) {
                out += " ";
                ++column;
            }
            out += part;
            column += part.size();
            line_empty = false;
        }
        // Positionals start a line of their own, as options do.
        if (&group != &groups.back() && !line_empty) {
            out += "\n" + indent;
            column = indent.size();
            line_empty = true;
        }
    }
    return out + "\n";
}

// The invocation is indented by two. If fewer than two blanks would be left before column 24, the
// help moves to the next line at that column. Example: "  -o OUTPUT" is 11 long and gets 13
// blanks; a 23-character line wraps.
std::string help_entry(const std::string& invocation, const std::string& help)
{
    std::string line = "  " + invocation;
    if (line.size() + 2 > help_position)
        return line + "\n" + std::string(help_position, ' ') + help + "\n";
    return line + std::string(help_position - line.size(), ' ') + help + "\n";
}

} // namespace

// The check runs on the decoded text, so invalid UTF-8 is refused. The type is built once and the
// same object is returned to every caller.
const ValueType& float_value()
{
    static const ValueType type{"float", [](const std::string& value) {
                                    static const Regex number(U"[-+]?([0-9]*\\.)?[0-9]+");
                                    auto text = decode_utf8(value);
                                    return text && number.full_match(*text).has_value();
                                }};
    return type;
}

// An absent dest and a given empty value both give an empty string; has tells them apart.
std::string ParsedArguments::value(const std::string& dest) const
{
    auto it = values_.find(dest);
    return it == values_.end() ? std::string() : it->second;
}

// Without a long name, the short name's letter is the dest ("-v" gives "v"); "--dry-run" gives
// "dry_run". Options with the same dest share one entry, and the one given last wins.
std::string ArgumentParser::Option::dest() const
{
    std::string name = long_name.empty() ? short_name.substr(1) : long_name.substr(2);
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

// Error messages name the option as "-o/--output", or by the one name it has.
std::string ArgumentParser::Option::display_name() const
{
    if (short_name.empty())
        return long_name;
    if (long_name.empty())
        return short_name;
    return short_name + "/" + long_name;
}

std::string ArgumentParser::Option::value_text() const
{
    // An explicit metavar wins over choices; with neither, the text is empty.
    if (!metavar.empty() || choices.empty())
        return metavar;
    return "{" + join(choices, ",") + "}";
}

ArgumentParser::ArgumentParser(std::string prog, std::string description, std::string epilog)
    : prog_(std::move(prog)), description_(std::move(description)), epilog_(std::move(epilog))
{
}

void ArgumentParser::add_flag(const std::string& short_name, const std::string& long_name, const std::string& help)
{
    // The braced fields follow Option's declaration order: metavar, help, choices, type,
    // takes_value, version.
    options_.push_back(Option{short_name, long_name, {}, help, {}, std::nullopt, false, {}});
}

void ArgumentParser::add_option(const std::string& short_name, const std::string& long_name,
                                const std::string& metavar, const std::string& help,
                                std::vector<std::string> choices, std::optional<ValueType> type)
{
    options_.push_back(Option{short_name, long_name, metavar, help, std::move(choices), std::move(type), true, {}});
}

void ArgumentParser::add_version(const std::string& short_name, const std::string& long_name,
                                 const std::string& help, std::string text)
{
    // parse treats an option as a version switch only when its version text is non-empty, so an
    // empty text makes it an ordinary flag.
    options_.push_back(Option{short_name, long_name, {}, help, {}, std::nullopt, false, std::move(text)});
}

void ArgumentParser::add_positional(const std::string& name, const std::string& help, bool optional)
{
    positionals_.push_back(Positional{name, help, optional});
}

const ArgumentParser::Option* ArgumentParser::find_long(const std::string& name) const
{
    // The search runs in registration order and needs an exact name, so prefixes never match and
    // the first option registered under a name wins.
    for (const Option& option : options_)
        if (!option.long_name.empty() && option.long_name == name)
            return &option;
    return nullptr;
}

const ArgumentParser::Option* ArgumentParser::find_short(char name) const
{
    // Only two-character short names (a dash and one letter) can be found; the letter is compared
    // with the second character.
    for (const Option& option : options_)
        if (option.short_name.size() == 2 && option.short_name[1] == name)
            return &option;
    return nullptr;
}

std::optional<std::string> ArgumentParser::check_value(const Option& option, const std::string& value) const
{
    // The type check runs before the choices, so a value failing both is reported as an invalid
    // type. Otherwise the value must equal one choice exactly. The result is the error text, or
    // nullopt when the value passes.
    if (option.type && !option.type->accepts(value))
        return "argument " + option.display_name() + ": invalid " + option.type->type_name + " value: '" + value +
               "'";
    if (!option.choices.empty()) {
        for (const std::string& choice : option.choices)
            if (choice == value)
                return std::nullopt;
        std::vector<std::string> quoted;
        for (const std::string& choice : option.choices)
            quoted.push_back("'" + choice + "'");
        return "argument " + option.display_name() + ": invalid choice: '" + value + "' (choose from " +
               join(quoted, ", ") + ")";
    }
    return std::nullopt;
}

ParseOutcome ArgumentParser::parse(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err) const
{
    ParseOutcome outcome;
    ParsedArguments& parsed = outcome.arguments;
    // Each lambda fills in outcome and returns it by value, so parse can return at once with
    // whatever values were gathered.
    auto fail = [&](const std::string& reason) {
        err << usage() << prog_ << ": error: " << reason << "\n";
        outcome.exit_status = 2;
        return outcome;
    };
    auto show_help = [&]() {
        out << help();
        outcome.exit_status = 0;
        return outcome;
    };
    auto show_version = [&](const Option& option) {
        out << option.version << "\n";
        outcome.exit_status = 0;
        return outcome;
    };

    // next_positional counts the positionals filled so far. only_positionals is set by "--", after
    // which nothing is read as an option.
    size_t next_positional = 0;
    bool only_positionals = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and negative numbers are not options, so they fall through to the
        // positionals.
        bool is_option = !only_positionals && arg.size() > 1 && arg[0] == '-' && !looks_like_negative_number(arg);
        if (is_option && arg == "--") {
            only_positionals = true;
            continue;
        }
        if (is_option && arg.starts_with("--")) {
            size_t equals = arg.find('=');
            std::string name = arg.substr(0, equals);
            // The name is the part before '=', so "--help=x" also shows the help. It is checked
            // before the registered options.
            if (name == "--help")
                return show_help();
            const Option* option = find_long(name);
            if (!option)
                return fail("unrecognized arguments: " + arg);
            if (!option->version.empty())
                return show_version(*option);
            if (!option->takes_value) {
                if (equals != std::string::npos)
                    return fail("argument " + option->display_name() + ": ignored explicit argument '" +
                                arg.substr(equals + 1) + "'");
                parsed.values_[option->dest()] = "True";
                continue;
            }
            // The value is everything after the first '=', possibly empty, or else the whole next
            // argument, even one that starts with '-'.
            std::string value;
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return fail("argument " + option->display_name() + ": expected one argument");
            if (auto problem = check_value(*option, value))
                return fail(*problem);
            parsed.values_[option->dest()] = value;
            continue;
        }
        if (is_option) {
            // A cluster of short switches, the last of which may take a value.
            for (size_t j = 1; j < arg.size(); ++j) {
                // An 'h' anywhere in the cluster shows the help, before any registered option with
                // that letter is looked at.
                if (arg[j] == 'h')
                    return show_help();
                const Option* option = find_short(arg[j]);
                if (!option)
                    return fail("unrecognized arguments: " + arg);
                if (!option->version.empty())
                    return show_version(*option);
                // A switch without a value records "True" and the loop goes on to the next letter,
                // as in "-La".
                if (!option->takes_value) {
                    parsed.values_[option->dest()] = "True";
                    continue;
                }
                // The rest of the cluster is the value: "-t3.5" and "-t=3.5" both give "3.5", and
                // a bare "-t" takes the next argument. The break ends the cluster because its
                // remainder has been used.
                std::string value = arg.substr(j + 1);
                if (value.starts_with("="))
                    value.erase(0, 1);
                else if (value.empty() && i + 1 < args.size())
                    value = args[++i];
                else if (value.empty())
                    return fail("argument " + option->display_name() + ": expected one argument");
                if (auto problem = check_value(*option, value))
                    return fail(*problem);
                parsed.values_[option->dest()] = value;
                break;
            }
            continue;
        }
        // Positionals are filled in registration order, so an optional one registered before a
        // required one takes the first argument. An argument beyond the last positional is an
        // error.
        if (next_positional >= positionals_.size())
            return fail("unrecognized arguments: " + arg);
        parsed.values_[positionals_[next_positional++].name] = arg;
    }

    // Only required positionals left unfilled are reported, and all of them go into one message.
    std::vector<std::string> missing;
    for (size_t k = next_positional; k < positionals_.size(); ++k)
        if (!positionals_[k].optional)
            missing.push_back(positionals_[k].name);
    if (!missing.empty())
        return fail("the following arguments are required: " + join(missing, ", "));
    return outcome;
}

ParseOutcome ArgumentParser::parse(int argc, char** argv) const
{
    // argv[0] is skipped; prog_ names the program in messages instead.
    std::vector<std::string> args(argv + 1, argv + argc);
    return parse(args, std::cout, std::cerr);
}

std::string ArgumentParser::usage() const
{
    // "[-h]" comes first because -h/--help is built into parse and never registered. Each option
    // is shown under its short name when it has one.
    std::vector<std::string> option_parts{"[-h]"};
    for (const Option& option : options_) {
        std::string name = option.short_name.empty() ? option.long_name : option.short_name;
        option_parts.push_back("[" + name + (option.takes_value ? " " + option.value_text() : "") + "]");
    }
    std::vector<std::string> positional_parts;
    for (const Positional& positional : positionals_)
        positional_parts.push_back(positional.optional ? "[" + positional.name + "]" : positional.name);
    // Options and positionals go in as separate groups, so that wrapping starts the positionals on
    // a line of their own.
    return wrap_usage("usage: " + prog_ + " ", {option_parts, positional_parts});
}

std::string ArgumentParser::help() const
{
    std::ostringstream text;
    text << usage();
    if (!description_.empty())
        text << "\n" << description_ << "\n";
    if (!positionals_.empty()) {
        text << "\npositional arguments:\n";
        for (const Positional& positional : positionals_)
            text << help_entry(positional.name, positional.help);
    }
    // The entry for -h is written here because it is not in options_. Each name of an option
    // carries its value text, as in "-o FILE, --output FILE".
    text << "\noptions:\n" << help_entry("-h, --help", help_text);
    for (const Option& option : options_) {
        std::vector<std::string> names;
        for (const std::string& name : {option.short_name, option.long_name})
            if (!name.empty())
                names.push_back(option.takes_value ? name + " " + option.value_text() : name);
        text << help_entry(join(names, ", "), option.help);
    }
    if (!epilog_.empty())
        text << "\n" << epilog_ << "\n";
    return text.str();
}

} // namespace zelto::common
