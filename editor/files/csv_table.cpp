#include "editor/files/csv_table.hpp"

namespace zelto::editor::files {

std::u32string csv_to_table(std::u32string_view csv)
{
    std::u32string table = U"|";
    bool is_quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        char32_t c = csv[i];
        if (c == U'\r')
            continue;
        if (c == U'\n')
            table += is_quoted ? U"<br>" : U"|\n|";
        else if (c == U',')
            table += is_quoted ? U"," : U"|";
        else if (c == U'"') {
            // The first of two adjacent quotes inside a field closes it and the
            // second opens it again: together they leave one quote.
            if (!is_quoted && i > 0 && csv[i - 1] == U'"')
                table += U'"';
            is_quoted = !is_quoted;
        } else
            table += c;
    }
    if (!table.ends_with(U'|'))
        table += U'|';
    if (table.ends_with(U"\n|"))
        table.resize(table.size() - 2);
    table += U'\n';
    return table;
}

} // namespace zelto::editor::files
