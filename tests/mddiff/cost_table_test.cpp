#include "plain_levenshtein.hpp"
#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/edit_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace zelto::mddiff {
namespace {

// The full table as plainly described: every distance worked out, then
// raised, then the costs compared with their tie-breaks.
Matrices reference_matrices(const std::vector<std::u32string>& x, const std::vector<std::u32string>& y)
{
    const std::size_t n = x.size();
    const std::size_t m = y.size();
    Matrices result{DirectionTable(n, m), std::vector<std::vector<std::size_t>>(n + 1, std::vector<std::size_t>(m + 1))};
    auto& cost = result.costs;
    auto& direction = result.directions;
    direction.set(n, m, '/');
    for (std::size_t i = n; i-- > 0;) {
        cost[i][m] = cost[i + 1][m] + x[i].size();
        direction.set(i, m, '-');
    }
    for (std::size_t j = m; j-- > 0;) {
        cost[n][j] = cost[n][j + 1] + y[j].size();
        direction.set(n, j, '+');
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            std::size_t d = plain_levenshtein(x[i], y[j]);
            const std::size_t total = x[i].size() + y[j].size();
            if (4 * d > total)
                d = total + 1;
            const std::size_t pair = cost[i + 1][j + 1] + d;
            const std::size_t remove = cost[i + 1][j] + x[i].size();
            const std::size_t add = cost[i][j + 1] + y[j].size();
            if (d == 0) {
                direction.set(i, j, '.');
                cost[i][j] = pair;
            } else if (pair <= remove && pair <= add) {
                direction.set(i, j, '&');
                cost[i][j] = pair;
            } else if (remove <= add) {
                direction.set(i, j, '-');
                cost[i][j] = remove;
            } else {
                direction.set(i, j, '+');
                cost[i][j] = add;
            }
        }
    }
    return result;
}

// Lists of paragraphs drawn from a small stock with variants, so that equal,
// similar and unrelated pairs all occur, as in two drafts of one document.
std::vector<std::u32string> random_list(std::mt19937& random, const std::vector<std::u32string>& stock,
                                        std::size_t fewest = 0, std::size_t most = 12)
{
    std::vector<std::u32string> list;
    const std::size_t count = std::uniform_int_distribution<std::size_t>(fewest, most)(random);
    for (std::size_t k = 0; k < count; ++k) {
        std::u32string text = stock[std::uniform_int_distribution<std::size_t>(0, stock.size() - 1)(random)];
        for (int edits = std::uniform_int_distribution<int>(0, 4)(random); edits > 0 && !text.empty(); --edits) {
            std::size_t pos = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            if (random() % 2)
                text.erase(pos, 1);
            else
                text.insert(pos, 1, U'甲');
        }
        list.push_back(text);
    }
    return list;
}

const std::vector<std::u32string> STOCK = {
        U"",
        U"第１　総則",
        U"甲は、乙に対し、本件物件を引き渡す。",
        U"甲は、乙に対し、本件物件を直ちに引き渡す。",
        U"乙は、甲に対し、代金を支払う。",
        U"以上",
        U"ab",
        U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
        U"あいうえおかきくけこさしすせそたちつてとなにぬねの",
};

void expect_same_tables(const Matrices& actual, const Matrices& expected, int round)
{
    ASSERT_EQ(actual.costs.size(), expected.costs.size()) << "round " << round;
    // From the last row, where the filling starts, so the first report is the cause.
    for (std::size_t i = expected.costs.size(); i-- > 0;)
        for (std::size_t j = expected.costs[i].size(); j-- > 0;)
            ASSERT_EQ(actual.costs[i].at(j), expected.costs[i][j]) << "round " << round << " cell " << i << "," << j;
    for (std::size_t i = 0; i <= expected.directions.main_count(); ++i)
        for (std::size_t j = 0; j <= expected.directions.sub_count(); ++j)
            ASSERT_EQ(actual.directions.at(i, j), expected.directions.at(i, j))
                << "round " << round << " cell " << i << "," << j;
}

TEST(CostTable, EqualsTheFullTableOnRandomLists)
{
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        const auto x = random_list(random, STOCK);
        const auto y = random_list(random, STOCK);
        const Matrices expected = reference_matrices(x, y);
        expect_same_tables(get_matrices(x, y), expected, round);
        const DirectionTable lean = get_directions(x, y);
        // The distances of edit cells are kept for the report's match rate.
        for (std::size_t i = 0; i < x.size(); ++i)
            for (std::size_t j = 0; j < y.size(); ++j)
                ASSERT_EQ(lean.edit_distance(i, j),
                          lean.at(i, j) == STEP_EDIT ? std::optional(plain_levenshtein(x[i], y[j])) : std::nullopt)
                    << "round " << round << " cell " << i << "," << j;
        for (bool pair_heads : {false, true})
            ASSERT_EQ(get_shortest_edit_script(lean, pair_heads),
                      get_shortest_edit_script(expected.directions, pair_heads));
    }
}

// Large enough for the table to be filled by two threads where there are two
// cores. Short texts keep the reference quick.
TEST(CostTable, EqualsTheFullTableOnLongLists)
{
    const std::vector<std::u32string> stock(STOCK.begin(), STOCK.end() - 1);
    std::mt19937 random(99);
    const auto x = random_list(random, stock, 1030, 1100);
    const auto y = random_list(random, stock, 1030, 1100);
    expect_same_tables(get_matrices(x, y), reference_matrices(x, y), 0);
}

struct ScriptCase {
    std::vector<std::u32string> main_items;
    std::vector<std::u32string> sub_items;
    bool pair_heads;
    std::string script;
};

TEST(CostTable, ShortestEditScripts)
{
    const ScriptCase cases[] = {
        {{U"a", U"b"}, {U"a", U"b"}, true, ".."},
        // Eight characters differ by one: an edit.
        {{U"abcd", U"abcdefgh"}, {U"abcd", U"abcdefgX"}, false, ".&"},
        // More than a quarter of the combined length differs: delete and add.
        {{U"abcd", U"abcd"}, {U"abcd", U"aXYZ"}, false, ".-+"},
        {{U"abcd", U"abcd"}, {U"abcd", U"abXY"}, false, ".&"},
        // Ties go to deletion before addition.
        {{U"h", U"aaaa"}, {U"h", U"bbbb"}, false, ".-+"},
        {{U"h", U"x", U"y"}, {U"h", U"y"}, false, ".-."},
        {{U"h", U"y"}, {U"h", U"x", U"y"}, false, ".+."},
        // The heads are paired even when deleting and adding is cheaper.
        {{U"<!--x-->", U"p"}, {U"", U"p"}, true, "&."},
        {{U"<!--x-->", U"p"}, {U"", U"p"}, false, "-+."},
        {{U"abc"}, {}, true, "-"},
        {{}, {U"abc"}, true, "+"},
        {{}, {}, true, ""},
    };
    for (const ScriptCase& c : cases)
        EXPECT_EQ(get_shortest_edit_script(get_directions(c.main_items, c.sub_items), c.pair_heads), c.script)
            << c.script;
}

} // namespace
} // namespace zelto::mddiff
