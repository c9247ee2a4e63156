#pragma once
// Command-line parsing shared by the tools, in the manner of a conventional
// option parser: a usage line, grouped help, "--long=value" and attached
// short values ("-t3.5", "-La"), no abbreviated long names, and usage errors
// reported as "usage: ..." plus "{prog}: error: {reason}" with exit status 2.

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelto::common {

// A value check: `type_name` fills the refusal "invalid {type_name} value: '{value}'".
struct ValueType {
    std::string type_name;
    std::function<bool(const std::string&)> accepts;
};

// A decimal number as the tools accept it: optional sign, optional digits and
// a point, at least one digit ("1", "-0.5", ".5", "+2"; not "1." or "1e3").
const ValueType& float_value();

class ParsedArguments {
public:
    // Whether an option (by its destination, the long name without dashes
    // and with "-" as "_") or a positional was given.
    bool has(const std::string& dest) const { return values_.count(dest) != 0; }
    // The value given, or empty.
    std::string value(const std::string& dest) const;

private:
    friend class ArgumentParser;
    std::map<std::string, std::string> values_;
};

struct ParseOutcome {
    // Set when the run should end at once: 0 after the help, 2 after a usage error.
    std::optional<int> exit_status;
    ParsedArguments arguments;
};

class ArgumentParser {
public:
    ArgumentParser(std::string prog, std::string description, std::string epilog = {});

    // A switch that takes no value; given means "True".
    void add_flag(const std::string& short_name, const std::string& long_name, const std::string& help);
    // An option with one value. `metavar` is what the help shows; with
    // choices the help shows them instead, unless a metavar is given.
    void add_option(const std::string& short_name, const std::string& long_name, const std::string& metavar,
                    const std::string& help, std::vector<std::string> choices = {},
                    std::optional<ValueType> type = std::nullopt);
    void add_positional(const std::string& name, const std::string& help, bool optional = false);
    // A switch that prints `text` and a line feed to the help stream and
    // ends the run with 0, like "--help".
    void add_version(const std::string& short_name, const std::string& long_name, const std::string& help,
                     std::string text);

    // "-h" and "--help" are always known; the help goes to `out`, errors to `err`.
    ParseOutcome parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
    ParseOutcome parse(int argc, char** argv) const;

    std::string usage() const;
    std::string help() const;

private:
    struct Option {
        std::string short_name;
        std::string long_name;
        std::string metavar;
        std::string help;
        std::vector<std::string> choices;
        std::optional<ValueType> type;
        bool takes_value = false;
        std::string version; // printed and ending the run when given
        std::string dest() const;
        std::string display_name() const;
        std::string value_text() const;
    };
    struct Positional {
        std::string name;
        std::string help;
        bool optional = false;
    };

    const Option* find_long(const std::string& name) const;
    const Option* find_short(char name) const;
    std::optional<std::string> check_value(const Option& option, const std::string& value) const;

    std::string prog_;
    std::string description_;
    std::string epilog_;
    std::vector<Option> options_;
    std::vector<Positional> positionals_;
};

} // namespace zelto::common
