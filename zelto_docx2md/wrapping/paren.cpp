#include "zelto_docx2md/wrapping/paren.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace zelto::docx2md {

namespace {

bool is_digit_or_latin(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
}

} // namespace

int paren_code(char32_t c)
{
    switch (c) {
    case U'(': case U'（': return 1;
    case U')': case U'）': return -1;
    case U'「': return 2;
    case U'」': return -2;
    case U'『': return 3;
    case U'』': return -3;
    default: return 0;
    }
}

std::vector<Paren> get_parens(std::u32string_view text, BracketDepths& depths)
{
    std::vector<Paren> parens;
    // Unpartnered openings by family and depth, nearest last: a closing
    // bracket pairs with the nearest opening of its own depth.
    std::map<std::pair<int, int>, std::vector<size_t>> openings;
    // The partnered list-number brackets of the run of closing round brackets
    // that ends the records so far; a stray ")" takes its partner from the
    // nearest of them ("（1) …）" pairs the outer brackets).
    std::vector<size_t> lendable;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const int code = paren_code(text[pos]);
        if (code == 0)
            continue;
        const int family = code > 0 ? code : -code;
        int& counter = depths.depths[family - 1];
        Paren paren;
        paren.position = pos;
        paren.code = code;
        const size_t index = parens.size();
        if (code > 0) {
            paren.depth = counter++;
            openings[{family, paren.depth}].push_back(index);
            lendable.clear();
            parens.push_back(paren);
            continue;
        }
        paren.depth = --counter;
        paren.may_be_list_number = code == -1 && pos > 0 && is_digit_or_latin(text[pos - 1]);
        if (code != -1)
            lendable.clear();
        auto waiting = openings.find({family, paren.depth});
        if (waiting != openings.end() && !waiting->second.empty()) {
            Paren& opening = parens[waiting->second.back()];
            waiting->second.pop_back();
            opening.partner = pos;
            paren.partner = opening.position;
        } else if (code == -1 && !paren.may_be_list_number && !lendable.empty()) {
            Paren& lender = parens[lendable.back()];
            lendable.pop_back();
            paren.partner = lender.partner;
            lender.partner.reset();
            auto opening = std::lower_bound(parens.begin(), parens.end(), *paren.partner,
                                            [](const Paren& p, size_t at) { return p.position < at; });
            opening->partner = pos;
        }
        if (code == -1 && paren.may_be_list_number && paren.partner)
            lendable.push_back(index);
        parens.push_back(paren);
    }
    return parens;
}

} // namespace zelto::docx2md
